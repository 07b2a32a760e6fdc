/*
 * Runs one table of formulas through ShiftedFormula and checks that relative references move while
 * anchored parts, quoted text, sheet and function names, numbers and table references stay as
 * written.
 */
#include "sheets/model/shifted_formula.h"

#include <gtest/gtest.h>

#include <string>

namespace brantor {
namespace {

TEST(ShiftedFormulaTest, MovesTheRelativeReferencesAndNothingElse) {
  struct Case {
    std::string formula;
    // Offsets, not targets: negative goes left or up, so A2 with rows -1 becomes A1.
    int columns;
    int rows;
    std::string moved;
  };
  for (const Case& test : {
           // A $ pins only the part it precedes: by 1 column and 2 rows, $C3 becomes $C5 and C$3
           // becomes D$3. A reference pushed off the sheet becomes #REF!, while XFE1, already past
           // the last column XFD, stays.
           Case{"SUM(C3:F3)", 0, 1, "SUM(C4:F4)"},
           Case{"$C3*C$3+$C$3-C3", 1, 2, "$C5*D$3+$C$3-D5"},
           Case{"SUM($C3:F3)+$B$2", 0, 2, "SUM($C5:F5)+$B$2"},
           Case{"'ORVANE Brantor Data'!C3+Sheet2!B2+'It''s'!A1", 0, 2,
                "'ORVANE Brantor Data'!C5+Sheet2!B4+'It''s'!A3"},
           Case{"Jan:Feb!A1+[1]Sheet1!A1", 1, 0, "Jan:Feb!B1+[1]Sheet1!B1"},
           Case{"\"A1 \"\"B2\"\"\"&A1", 0, 1, "\"A1 \"\"B2\"\"\"&A2"},
           Case{"LOG10(A1)+ATAN2(B1,C1)", 1, 0, "LOG10(B1)+ATAN2(C1,D1)"},
           Case{"SUM(A:A)+SUM(1:1)+SUM($B:$B)+SUM($3:4)", 1, 1,
                "SUM(B:B)+SUM(2:2)+SUM($B:$B)+SUM($3:5)"},
           Case{"1E3+A1*1.5E-2+.5", 0, 1, "1E3+A2*1.5E-2+.5"},
           Case{"Table1[[#This Row],[Col A1]]+MyName+_xlfn.XLOOKUP(A1,B:B,C:C)", 0, 1,
                "Table1[[#This Row],[Col A1]]+MyName+_xlfn.XLOOKUP(A2,B:B,C:C)"},
           Case{"IF(ISERROR(a1),#N/A,TRUE)", 25, 0, "IF(ISERROR(Z1),#N/A,TRUE)"},
           Case{"A2-A1+SUM(A1:B2)", 0, -1, "A1-#REF!+SUM(#REF!)"},
           Case{"XFD1+A1048576+XFE1", 1, 1, "#REF!+#REF!+XFE1"},
       }) {
    SCOPED_TRACE(test.formula);
    EXPECT_EQ(ShiftedFormula(test.formula, test.columns, test.rows), test.moved);
  }
}

}  // namespace
}  // namespace brantor
