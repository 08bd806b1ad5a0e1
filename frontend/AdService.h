#pragma once
// The ad calls the game makes, over the engine's ad stand-in. This build has no ad
// network: the calls the stand-in lacks (initialise, test devices, banner placement) do
// nothing, and the interstitial is never reported ready.
#include <string>

namespace frontend::ads {

void init(const std::string& interstitialUnit, const std::string& appId);
void loadInterstitial(const std::string& unit);
void setTestDevice(const std::string& device, bool testAds);
/// "Ready" when an interstitial is loaded.
std::string interstitialStatus();
void showInterstitial();
void addBanner(const std::string& unit, int sizeType);
void addBannerAt(const std::string& unit, int sizeType, float x, float y);
void showBanner();
void hideBanner();
float bannerWidth();
float bannerHeight();
void moveBanner(float x, float y);
/// The display's size in pixels.
float displayWidth();
float displayHeight();

}  // namespace frontend::ads
