// The stand-in's own notices and cards speak the game's language, and every one of its texts
// fits where it is drawn in both languages, measured with the real label and font.
#include "StandInTexts.h"
#include "OverlayNotice.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "lib/Language.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>

namespace {

using desktop::StandInText;
using lib::Language;

class StandInTextsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Language::setPlatformPreference(std::nullopt);
        engine::SettingsStore::instance().close();
    }
};

TEST_F(StandInTextsTest, TheCopyNoticeSpeaksTheGamesLanguage) {
    struct Case {
        Language::Code code;
        const char* headline;
        const char* reason;
    };
    hamcam::test::HeadlessEngine headless;
    const std::string path = headless.tempDir() + "/s.sqlite";
    for (const Case& c : {
             Case{Language::Code::Ja, "このセーブは保存されません\n",
                  "ほかのゲームが同じセーブを使っています"},
             Case{Language::Code::En, "This save will not be kept\n",
                  "Another game is using the same save"},
         }) {
        SCOPED_TRACE(Language::name(c.code));
        Language::setPlatformPreference(c.code);
        engine::SettingsStore owner;
        ASSERT_TRUE(owner.open(path));
        engine::LogCapture quiet;
        EXPECT_FALSE(engine::SettingsStore::instance().open(path));
        const std::string text = desktop::OverlayNotice::textNow();
        EXPECT_EQ(text.rfind(c.headline, 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("in use by process " + std::to_string(getpid())), std::string::npos);
        owner.close();
        engine::SettingsStore::instance().close();
    }
}

TEST_F(StandInTextsTest, EveryTextFitsWhereItIsDrawnInBothLanguages) {
    struct Place {
        StandInText text;
        const char* suffix; // what the runner adds after it
        int size;
        float width; // the band or card it sits on, less its margins
    };
    // The notice band spans the screen (640, 10 each side); the advert card is 520 wide, the
    // movie's screen 640.
    const Place places[] = {
        {StandInText::SaveNotKept, "", 24, 620},     {StandInText::SaveInUse, "", 16, 620},
        {StandInText::SaveCannotLock, "", 16, 620},  {StandInText::SaveReadOnly, "", 16, 620},
        {StandInText::SaveDiskFull, "", 16, 620},    {StandInText::SaveNoPermission, "", 16, 620},
        {StandInText::SaveCannotOpen, "", 16, 620},  {StandInText::CannotSave, "", 24, 620},
        {StandInText::Advert, "", 48, 500},          {StandInText::TapToClose, "", 28, 500},
        {StandInText::MoviePlaying, " 30", 40, 620},
    };
    hamcam::test::HeadlessEngine headless;
    for (Language::Code code : {Language::Code::Ja, Language::Code::En}) {
        for (const Place& p : places) {
            const std::string text = std::string(desktop::standInText(p.text, code)) + p.suffix;
            SCOPED_TRACE(text);
            EXPECT_FALSE(text.empty());
            engine::RefPtr<engine::LabelTTF> label(
                engine::LabelTTF::create(text, "PixelMplus12-Bold.ttf", p.size));
            ASSERT_NE(label.get(), nullptr);
            EXPECT_GT(label->getContentSize().width, 0.0f);
            EXPECT_LE(label->getContentSize().width, p.width);
        }
    }
    // The two languages differ in every text, so none was left untranslated.
    for (const Place& p : places) {
        EXPECT_STRNE(desktop::standInText(p.text, Language::Code::Ja),
                     desktop::standInText(p.text, Language::Code::En));
    }
}

} // namespace
