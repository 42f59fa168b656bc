/*
 * Turns stored preferences into links and hands them to Engine::Opener. Every public method passes
 * straight to one constant Link, which looks its preference up anew on each call, so a changed
 * preference counts from the next call on. Asking and opening rest on the same test, Link::isSet.
 */
#include "core/services/mobile_store.hpp"

#include "engine/opener.hpp"
#include "engine/preference_store.hpp"

namespace Tovrane {
namespace {

struct Link {
    const char* key;
    /// Goes before the preference's value.
    const char* prefix = "";

    bool isSet() const { return !Engine::prefs().getString(key).empty(); }
    void open() const {
        if (isSet()) Engine::Opener::open(prefix + Engine::prefs().getString(key));
    }
};

constexpr const char* kMarket = "market://details?id=";
constexpr Link kStore{"storePackageId", kMarket};
constexpr Link kDemoStore{"demoPackageId", kMarket};
constexpr Link kGameService{"gameServicePackageId", kMarket};
constexpr Link kBrastow{"brastowPackageId", kMarket};
// No prefix from here on, so these preferences must hold the whole address.
constexpr Link kSignInHelp{"signInHelpAddr"};
constexpr Link kSocial{"socialAddr"};
constexpr Link kPrivacy{"privacyPolicyAddr"};

}  // namespace

bool MobileStore::hasStore() {
    return kStore.isSet();
}
void MobileStore::goToStore() {
    kStore.open();
}

void MobileStore::goToDemoStore() {
    kDemoStore.open();
}

bool MobileStore::hasGameServiceStore() {
    return kGameService.isSet();
}
void MobileStore::goToGameServiceStore() {
    kGameService.open();
}

bool MobileStore::hasBrastowStorePage() {
    return kBrastow.isSet();
}
void MobileStore::goToBrastowStorePage() {
    kBrastow.open();
}

bool MobileStore::hasAuthenticationErrorInfoPage() {
    return kSignInHelp.isSet();
}
void MobileStore::goToAuthenticationErrorInfoPage() {
    kSignInHelp.open();
}

bool MobileStore::hasSocialPage() {
    return kSocial.isSet();
}
void MobileStore::goToSocialPage() {
    kSocial.open();
}

bool PrivacyPolicyURL::isSet() {
    return kPrivacy.isSet();
}
void PrivacyPolicyURL::Show() {
    kPrivacy.open();
}

}  // namespace Tovrane
