#pragma once

namespace Tovrane {

/// The links to store pages and web pages. Each is a preference, empty by default: an empty link opens
/// nothing, and its control is hidden.
struct MobileStore {
    /// The preference "storePackageId".
    static bool hasStore();
    static void goToStore();

    /// "demoPackageId": the game's free edition.
    static void goToDemoStore();

    /// "gameServicePackageId".
    static bool hasGameServiceStore();
    static void goToGameServiceStore();

    /// "brastowPackageId".
    static bool hasBrastowStorePage();
    static void goToBrastowStorePage();

    /// "signInHelpAddr".
    static bool hasAuthenticationErrorInfoPage();
    static void goToAuthenticationErrorInfoPage();

    /// "socialAddr".
    static bool hasSocialPage();
    static void goToSocialPage();
};

/// The preference "privacyPolicyAddr".
struct PrivacyPolicyURL {
    static bool isSet();
    static void Show();
};

}  // namespace Tovrane
