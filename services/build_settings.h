#pragma once
// Identifiers of the outside services and the three outside addresses: settings of the build, never
// configured at run time. Override them with -D at build time for a published build.
namespace er {

#ifndef ER_BANNER_UNIT
#define ER_BANNER_UNIT "unit-banner-placeholder"
#endif
#ifndef ER_INTERSTITIAL_UNIT
#define ER_INTERSTITIAL_UNIT "unit-interstitial-placeholder"
#endif
#ifndef ER_VIDEO_APP
#define ER_VIDEO_APP "app-elevenrooms"
#endif
#ifndef ER_VIDEO_ZONE
#define ER_VIDEO_ZONE "zone-walkthrough"
#endif
#ifndef ER_STORE_APP_ID
#define ER_STORE_APP_ID "123456"
#endif
#ifndef ER_WALKTHROUGH_URL
#define ER_WALKTHROUGH_URL "https://elevenrooms.example/walkthrough"
#endif
#ifndef ER_RATING_URL
#define ER_RATING_URL "https://elevenrooms.example/rate"
#endif
#ifndef ER_PRIVACY_URL
#define ER_PRIVACY_URL "https://elevenrooms.example/privacy"
#endif

inline constexpr const char* kBannerUnit = ER_BANNER_UNIT;
inline constexpr const char* kInterstitialUnit = ER_INTERSTITIAL_UNIT;
inline constexpr const char* kVideoApp = ER_VIDEO_APP;
inline constexpr const char* kVideoZone = ER_VIDEO_ZONE;
inline constexpr const char* kStoreAppId = ER_STORE_APP_ID;
inline constexpr const char* kWalkthroughUrl = ER_WALKTHROUGH_URL;
inline constexpr const char* kRatingUrl = ER_RATING_URL;
inline constexpr const char* kPrivacyUrl = ER_PRIVACY_URL;

// The only addresses the web opener of a host may open.
inline const char* const kOutsideAddresses[] = {kWalkthroughUrl, kRatingUrl, kPrivacyUrl};

}  // namespace er
