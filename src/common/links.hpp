#pragma once
// The app's links out: the rate-this-app popup, a store page, the store's search for the
// publisher's apps, the contact mail and the maker's social page. Each goes through the
// platform's link service, which records it (tests, simulator) or hands it to the desktop;
// each tells its caller whether the link could be opened.
#include <string>

namespace common::links {

// Settings of the system, not logic.
inline constexpr const char* kAppPackage = "org.tinyplay.unicorngames";
inline constexpr const char* kStorePageBase = "https://store.example.org/apps/";
inline constexpr const char* kContactAddress = "hello@tinyplay.example";
inline constexpr const char* kPublisherName = "Tavrino";
inline constexpr const char* kPublisherSearchBase = "https://store.example.org/search?publisher=";
// The social page: first through the social network's own app, else on the web.
inline constexpr const char* kSocialAppLink = "social-app://page/tinyplay";
inline constexpr const char* kSocialWebPage = "https://social.example.org/tinyplay";

// The older information pages: the app its rate page opens in the store, and the seven rows of
// its app list (a list of its own, over seven of the promotion banners).
inline constexpr const char* kInfoRatePackage = "org.tinyplay.puzzle";
struct InfoAppRow {
    const char* picture;  // under "common/Images/scene-info/appdata/"
    const char* package;
};
inline constexpr InfoAppRow kInfoAppRows[] = {
    {"tinyplay-puzzle.png", "org.tinyplay.puzzle"},     {"tinyplay-colouring.png", "org.tinyplay.colouring"},
    {"tinyplay-animals.png", "org.tinyplay.animals"},   {"tinyplay-abc.png", "org.tinyplay.abc"},
    {"tinyplay-numbers.png", "org.tinyplay.numbers"},   {"tinyplay-shapes.png", "org.tinyplay.shapes"},
    {"tinyplay-music.png", "org.tinyplay.music"},
};

// The store's page of the app with this package identifier.
std::string storePageLink(const std::string& package);

// The store's search for the apps of the publisher.
std::string publisherSearchLink();

bool rateApp();
bool openStorePage(const std::string& package);
bool searchPublisherApps();
bool openContactMail(const std::string& subject = "Hi!");
// The app link; the web address when the app link cannot be opened. False when neither opened.
bool openSocialPage();

}  // namespace common::links
