#pragma once
// The app's links out: the rate-this-app popup, a store page and the contact mail. Each goes
// through the platform's link service, which records it (tests, simulator) or hands it to the
// desktop; each tells its caller whether the link could be opened.
#include <string>

namespace common::links {

// Settings of the system, not logic.
inline constexpr const char* kAppPackage = "org.tinyplay.unicorngames";
inline constexpr const char* kStorePageBase = "https://store.example.org/apps/";
inline constexpr const char* kContactAddress = "hello@tinyplay.example";

// The store's page of the app with this package identifier.
std::string storePageLink(const std::string& package);

bool rateApp();
bool openStorePage(const std::string& package);
bool openContactMail(const std::string& subject = "Hi!");

}  // namespace common::links
