// The two word dictionaries on fixture property lists.
#include <gtest/gtest.h>

#include "Classes/Util/Localization.hpp"
#include "common/comp_localization.hpp"
#include "common_fixture.hpp"
#include "engine/Log.hpp"

namespace {

namespace loc = common::comp_localization;
namespace legacy = Classes::Util::Localization;
using commontest::BareRun;
using commontest::Folder;
using commontest::plist;
using Classes::Util::PropertyList::kWordNotFound;
using Language = Classes::Util::PropertyList::Language;

// Writes small property lists into a temporary resource folder and reads them back through two
// dictionaries. The current one loads a single file chosen by theme and language, so the language
// must be set before construct is called; the legacy one is handed a list of files and merges
// them. In both, dispose leaves every word looked up here not found. The language lists are read
// separately, and the last test uses the generated resources instead of fixtures.
class Dictionaries : public ::testing::Test {
protected:
    Dictionaries() : run(res.path()) {
        run.writeResource(loc::dictionaryFile("farm", "en"),
                          plist({{"cow", "cow"}, {"pig", "piggy"}, {"pig", "pig"}, {"only-en", "yes"}}) );
        // A trailing key with no value is skipped.
        run.writeResource(loc::dictionaryFile("farm", "de"),
                          "<plist><dict><key>cow</key><string>Kuh</string><key>lonely</key></dict></plist>");
        // The text breaks off with its tags still open, which makes it the malformed file of the
        // xx case.
        run.writeResource(loc::dictionaryFile("farm", "xx"), "<plist><dict><key>cow</key>");
        run.writeResource(loc::kLanguageListFile, plist({{"en", "English"}, {"de", "Deutsch"}}));
    }
    // Declared before run, because run is built from this folder's path.
    Folder res;
    BareRun run;
};

TEST_F(Dictionaries, WordsOfTheCurrentLanguageAndTheNotFoundText) {
    loc::construct();
    struct Case { const char* language; const char* key; std::string word; };
    const Case cases[] = {
        {"en", "cow", "cow"},
        {"en", "pig", "pig"},  // a key twice: the later pair counts
        {"en", "horse", kWordNotFound},
        {"de", "cow", "Kuh"},
        {"de", "lonely", kWordNotFound},
        {"de", "only-en", kWordNotFound},  // after a change, the old file's keys are gone
        {"fr", "cow", kWordNotFound},      // a missing file: an empty dictionary
        {"xx", "cow", kWordNotFound},      // a malformed one too
    };
    // The order of the cases counts: en is loaded before de, so only-en would still be found if
    // construct kept the previous words.
    for (const auto& c : cases) {
        ctx().language = c.language;
        engine::LogCapture quiet;
        loc::construct();
        EXPECT_EQ(loc::get(c.key), c.word) << c.language << " " << c.key;
    }
    ctx().language = "en";
    loc::construct();
    loc::dispose();
    EXPECT_EQ(loc::get("cow"), kWordNotFound);
    EXPECT_EQ(ctx().localization->get("cow"), kWordNotFound) << "the app reaches the same dictionary";
}

TEST_F(Dictionaries, TheLanguageListIsReadOnceARunEvenWhenItChanges) {
    const std::vector<Language> expected = {{"en", "English"}, {"de", "Deutsch"}};
    EXPECT_EQ(loc::the_lang_list(), expected);
    // The file now differs from what was read, so an unchanged answer can only come from the list
    // held in memory.
    run.writeResource(loc::kLanguageListFile, plist({{"fr", "Français"}}));
    EXPECT_EQ(loc::the_lang_list(), expected);
}

// Stands outside the fixture, whose constructor would have written the language list.
TEST(DictionaryRuns, AMissingLanguageListIsEmptyForTheRest) {
    Folder res;
    BareRun run(res.path());
    engine::LogCapture log;
    EXPECT_TRUE(loc::the_lang_list().empty());
    run.writeResource(loc::kLanguageListFile, plist({{"en", "English"}}));
    EXPECT_TRUE(loc::the_lang_list().empty());
    // Two calls but one line: the empty result of the failed read is kept, so the file written in
    // between is not looked at.
    EXPECT_EQ(log.lines.size(), 1u) << "read once";
}

TEST_F(Dictionaries, TheLegacyTwinReadsItsFilesInOrderAndItsThemesList) {
    run.writeResource("a.plist", plist({{"cow", "A cow"}, {"hen", "A hen"}}));
    run.writeResource("b.plist", plist({{"cow", "B cow"}}));
    // The legacy list has its own path. Its single entry differs from the fixture's en and de, so
    // a read of the other file would show.
    run.writeResource("Assets/farm/sounds/Speech/languages.plist", plist({{"sv", "Svenska"}}));
    struct Case { std::vector<std::string> files; const char* key; std::string word; };
    const Case cases[] = {
        {{}, "cow", kWordNotFound},
        {{"a.plist", "b.plist"}, "cow", "B cow"},
        {{"a.plist", "b.plist"}, "hen", "A hen"},
        {{"b.plist", "a.plist"}, "cow", "A cow"},
        {{"missing.plist", "b.plist"}, "cow", "B cow"},
    };
    for (const auto& c : cases) {
        engine::LogCapture quiet;
        legacy::construct(c.files);
        EXPECT_EQ(legacy::get(c.key), c.word) << c.files.size() << " " << c.key;
    }
    legacy::dispose();
    EXPECT_EQ(legacy::get("cow"), kWordNotFound);
    EXPECT_EQ(legacy::the_lang_list(), (std::vector<Language>{{"sv", "Svenska"}}));
}

// The shipped lists: eight languages, each with its farm words.
TEST(ShippedDictionaries, EveryListedLanguageHasItsWords) {
    BareRun run;  // the generated resource folder
    const auto& languages = loc::the_lang_list();
    // Stops here on a short list, since a loop over an empty one would pass without checking a
    // word.
    ASSERT_EQ(languages.size(), 8u);
    for (const auto& l : languages) {
        ctx().language = l.name;
        loc::construct();
        EXPECT_NE(loc::get("cow"), kWordNotFound) << l.name;
    }
    EXPECT_EQ(legacy::the_lang_list(), languages);
}

}  // namespace
