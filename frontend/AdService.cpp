/*
 * Forwards interstitial and banner calls to the engine's ads service and answers the rest with
 * fixed values or nothing. The one piece of state is bannerUnit: addBanner() stores the unit
 * without contacting the service, and showBanner() passes it on, so a banner must be added before
 * it is shown.
 */
#include "frontend/AdService.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/services/Services.h"

namespace frontend::ads {

namespace {
engine::services::Ads& service() { return engine::game().ads(); }
std::string bannerUnit;  // the last banner unit added, shown by showBanner()
}  // namespace

void init(const std::string& interstitialUnit, const std::string& appId) {
  (void)interstitialUnit;
  (void)appId;
}

void loadInterstitial(const std::string& unit) { service().loadInterstitial(unit); }

void setTestDevice(const std::string& device, bool testAds) {
  (void)device;
  (void)testAds;
}

std::string interstitialStatus() { return service().interstitialStatus(); }

void showInterstitial() { service().showInterstitial(); }

void addBanner(const std::string& unit, int sizeType) {
  (void)sizeType;
  bannerUnit = unit;
}

void addBannerAt(const std::string& unit, int sizeType, float x, float y) {
  (void)x;
  (void)y;
  // The position is dropped, so both ways of adding a banner end in the same stored unit.
  addBanner(unit, sizeType);
}

void showBanner() { service().showBanner(bannerUnit); }

void hideBanner() { service().hideBanner(); }

float bannerWidth() { return 0; }

float bannerHeight() { return 0; }

void moveBanner(float x, float y) {
  (void)x;
  (void)y;
}

// Reports the renderer's fixed view size, whatever the real screen measures.
float displayWidth() { return engine::gfx::kViewWidth; }

float displayHeight() { return engine::gfx::kViewHeight; }

}  // namespace frontend::ads
