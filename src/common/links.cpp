/*
 * Builds store and search addresses and hands them, or a set of popup options, to the platform's
 * system service. Each opener returns whether the platform accepted the request, and a final
 * failure also leaves a line in the log. No state is kept between calls, so they may come in any
 * order.
 */
#include "common/links.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace common::links {
namespace {

bool reportFailure(bool opened, const std::string& what) {
    if (!opened) engine::logLine("links: could not open " + what);
    return opened;
}

}  // namespace

std::string storePageLink(const std::string& package) { return kStorePageBase + package; }

std::string publisherSearchLink() { return std::string(kPublisherSearchBase) + kPublisherName; }

bool rateApp() {
    const engine::Value options{{"package", kAppPackage}, {"link", storePageLink(kAppPackage)}};
    return reportFailure(engine::rt().system().showPopup("rateApp", options), "the rate popup");
}

bool openStorePage(const std::string& package) {
    // An empty package would yield the bare base address, so it is refused before the platform is
    // asked.
    if (package.empty()) return reportFailure(false, "a store page with no package");
    return reportFailure(engine::rt().system().openURL(storePageLink(package)), "the store page of " + package);
}

bool searchPublisherApps() {
    return reportFailure(engine::rt().system().openURL(publisherSearchLink()), "the publisher's apps in the store");
}

bool openSocialPage() {
    engine::System& system = engine::rt().system();
    // A refused app link is not logged, because the web page may still open.
    if (system.openURL(kSocialAppLink)) return true;
    return reportFailure(system.openURL(kSocialWebPage), "the social page");
}

bool openContactMail(const std::string& subject) {
    const engine::Value options{{"to", engine::Value::array({kContactAddress})}, {"subject", subject}, {"body", ""}};
    return reportFailure(engine::rt().system().showPopup("mail", options), "the mail popup");
}

}  // namespace common::links
