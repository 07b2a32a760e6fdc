/*
 * Tells the user that a file cannot be read by this version and offers the download page. The
 * constructor builds the whole window with the file version left blank; Execute fills that in
 * through SetFileVersion and then runs the dialog modally. The label is found again by its object
 * name, not through a member.
 */
#include "dialogs/incompatible_version_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "core/runtime/version.h"

namespace brantor {

namespace {

constexpr const char* kDownloadPage = "https://www.brantor.example/download";

QLabel* NamedLabel(const QString& name, const QString& text, bool bold = false) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  // Plain text keeps Qt from guessing that a caption is markup.
  label->setTextFormat(Qt::PlainText);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// The product picture: the application's icon once the shell has set one.
QLabel* Picture(const QStyle& style) {
  const QIcon icon = QApplication::windowIcon().isNull()
                         ? style.standardIcon(QStyle::SP_MessageBoxInformation)
                         : QApplication::windowIcon();
  auto* picture = new QLabel;
  picture->setObjectName("picture");
  // 64 by 64 is the largest size asked for; an icon with only smaller images may give a smaller
  // pixmap.
  picture->setPixmap(icon.pixmap(64, 64));
  picture->setAlignment(Qt::AlignTop);
  return picture;
}

QLabel* ContactBlock() {
  auto* contact = new QLabel(
      "<a href=\"https://www.brantor.example\">www.brantor.example</a><br>"
      "<a href=\"mailto:support@brantor.example\">support@brantor.example</a><br>"
      "Telephone +44 20 7946 0000");
  contact->setObjectName("contact");
  contact->setTextFormat(Qt::RichText);
  // Qt opens a clicked link itself, so no slot is connected for the web and mail links.
  contact->setOpenExternalLinks(true);
  return contact;
}

}  // namespace

TIncompatVerDlgForm::TIncompatVerDlgForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Incompatible Version");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  auto* download = new QPushButton("Download Brantor");
  download->setObjectName("btnDownload");
  // The running version goes along as a query parameter. The dialog stays open after the click.
  connect(download, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString(kDownloadPage) + "?version=" + kVersion)); });

  auto* text = new QVBoxLayout;
  text->addWidget(NamedLabel("lblMessage", "Brantor must be upgraded in order to read this file."));
  text->addWidget(NamedLabel("Version", QString("Version ") + kVersion, true));
  // SetFileVersion looks for exactly this object name and uses the result unchecked, so the two
  // must change together.
  text->addWidget(NamedLabel("FileVersion", "File Version ", true));
  text->addWidget(ContactBlock());
  text->addWidget(NamedLabel("instruction", "Please click the button below to download."));
  text->addWidget(download, 0, Qt::AlignLeft);

  auto* layout = new QHBoxLayout(this);
  // The window keeps to its layout's size hint, so it adapts when the file version text is filled
  // in later.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(Picture(*style()));
  layout->addLayout(text);
}

void TIncompatVerDlgForm::SetFileVersion(int version) {
  findChild<QLabel*>("FileVersion")->setText("File Version " + QString::number(version));
}

void TIncompatVerDlgForm::Execute(int version) {
  TIncompatVerDlgForm dialog;
  dialog.SetFileVersion(version);
  dialog.exec();
}

}  // namespace brantor
