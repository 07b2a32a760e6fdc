#pragma once

namespace brantor::pisces_names {

// Names and fixed texts only the writers put into PISCES documents.
inline constexpr const char* CheckSum = "CheckSum";
inline constexpr const char* Created = "Created";
inline constexpr const char* By = "By";
inline constexpr const char* Purpose = "Purpose";
inline constexpr const char* Export = "Export";
inline constexpr const char* OtherAsset = "OtherAsset";
inline constexpr const char* SystemName = "Orvane Brantor";
inline constexpr const char* Publisher = "Orvane";
inline constexpr const char* PortfolioCostsForecasting = "Portfolio Costs Forecasting";
inline constexpr const char* CreatedPattern = "dd/mm/yyyy hh:nn:ss";

}  // namespace brantor::pisces_names
