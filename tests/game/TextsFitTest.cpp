// Every text of both string tables fits the frame it is drawn in: the real label of the home
// screen is given each text the game can draw there, and its drawn size is held to its frame.
// A key no frame is known for fails, so a new drawn text has to say where it goes.
#include "game/GameMessageLabel.h"
#include "game/HomeScreenFixture.h"

#include "engine/LabelTTF.h"
#include "engine/Ref.h"
#include "lib/Language.h"
#include "lib/Texts.h"
#include "option/OptionLanguageButton.h"

#include <set>
#include <string>

namespace {

using hamcam::test::HomeScreenTest;
using lib::Language;

// Texts that are not drawn by the game: the share sheet's text, the notification's, the kind
// names the records carry.
bool notDrawn(const std::string& key) {
    return key.rfind("share.", 0) == 0 || key.rfind("alert.", 0) == 0 ||
           key.rfind("hamster.", 0) == 0;
}

class TextsFitTest : public HomeScreenTest {
protected:
    // The language the next test starts with is worked out again from its own store.
    void TearDown() override {
        Language::setPlatformPreference(std::nullopt);
        HomeScreenTest::TearDown();
    }
};

TEST_F(TextsFitTest, EveryDrawnTextFitsItsFrameInBothLanguages) {
    for (Language::Code code : {Language::Code::Ja, Language::Code::En}) {
        SCOPED_TRACE(Language::name(code));
        Language::choose(code);
        enterHome();
        step();
        auto* label = homeActor<game::GameMessageLabel>(GameTag::GAME_CLASS_LABEL_MESSAGE);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->getLabel(), nullptr);
        engine::RefPtr<option::OptionLanguageButton> languageButton =
            option::OptionLanguageButton::create();
        ASSERT_NE(languageButton.get(), nullptr);
        int measured = 0;
        for (const auto& [key, text] : lib::Texts::table(code)) {
            if (notDrawn(key)) {
                continue;
            }
            engine::LabelTTF* drawn = nullptr;
            float frameWidth = 0;
            float frameHeight = 0;
            if (key.rfind("game.hint.", 0) == 0) {
                label->updateInfo(text);
                drawn = label->getLabel();
                frameWidth = game::GameMessageLabel::TEXT_FRAME_WIDTH;
                frameHeight = game::GameMessageLabel::TEXT_FRAME_HEIGHT;
            } else if (key == "option.language.name") {
                languageButton->showName(code);
                drawn = languageButton->getLabel();
                frameWidth = option::OptionLanguageButton::TEXT_FRAME_WIDTH;
                frameHeight = option::OptionLanguageButton::TEXT_FRAME_HEIGHT;
            }
            ASSERT_NE(drawn, nullptr) << key << ": no frame known for this text";
            ASSERT_EQ(drawn->getString(), text);
            const engine::Size size = drawn->getContentSize();
            const float width = size.width * drawn->getScaleX();
            const float height = size.height * drawn->getScaleY();
            EXPECT_LE(width, frameWidth) << key << " " << text;
            EXPECT_LE(height, frameHeight) << key << " " << text;
            if (code == Language::Code::Ja) {
                // The Japanese hints fit as they are: they are drawn unscaled, as always.
                EXPECT_EQ(drawn->getScaleX(), 1.0f) << key << " " << size.width;
            }
            ++measured;
        }
        EXPECT_EQ(measured, 7);
    }
}

// An English text too long for the strip is drawn smaller, never cut.
TEST_F(TextsFitTest, ATooLongHintShrinksToTheStrip) {
    enterHome();
    step();
    auto* label = homeActor<game::GameMessageLabel>(GameTag::GAME_CLASS_LABEL_MESSAGE);
    ASSERT_NE(label, nullptr);
    const std::string longText = "Level up your hamsters and wonderful things will happen soon!";
    label->updateInfo(longText);
    engine::LabelTTF* drawn = label->getLabel();
    EXPECT_EQ(drawn->getString(), longText);
    EXPECT_LT(drawn->getScaleX(), 1.0f);
    EXPECT_NEAR(drawn->getContentSize().width * drawn->getScaleX(),
                game::GameMessageLabel::TEXT_FRAME_WIDTH, 0.5f);
    label->updateInfo("Short");
    EXPECT_EQ(drawn->getScaleX(), 1.0f);
}

} // namespace
