#pragma once

#include "engine/Layer.h"

#include <map>
#include <string>

namespace engine {
class SpriteBatchNode;
}

namespace lib::tool {
class TextSprite;
namespace text {
class DelegateBatchNodeCalcNum;
class DelegateBatchNodeCalcString;
class DelegateBatchNodeCommonInfo;
} // namespace text
} // namespace lib::tool

// Owns one sprite-batch node per digit sheet of a screen and draws numbers and short texts into
// a TextSprite with the sheet the text sprite's kind selects (kind 0: no sheet). Each screen's
// batch node registers its sheets at set-up with addSheet; a kind it did not register selects
// nothing new, so the previous sheet stays selected.
class BaseBatchNode : public engine::Layer {
public:
    bool init() override;

    virtual bool createText(lib::tool::TextSprite* sprite, int value);
    // With the default alphabet "0123456789+- ".
    virtual bool createText(lib::tool::TextSprite* sprite, const std::string& text);
    virtual bool createText(lib::tool::TextSprite* sprite, const std::string& text,
                            const std::string& alphabet);
    // Selects the sheet of `kind` if this screen has one.
    virtual void changeBatchNode(int kind);

    // Makes `sheet` and `kind` current, with cells `w` x `h`.
    void changeBatchNodeValue(engine::SpriteBatchNode* sheet, int w, int h, int kind);
    // Moves the text sprite to another kind, first taking its glyphs off the old kind's sheet.
    void setBatchNodeKind(lib::tool::TextSprite* sprite, int kind);
    // Selects the text sprite's sheet and takes its glyphs off it.
    void updateText(lib::tool::TextSprite* sprite);
    // Whether a sign is drawn: the text sprite's sign setting, or a negative value.
    bool calcSign(lib::tool::TextSprite* sprite, int value) const;
    // Redraws the text sprite as `value`; false (nothing drawn) for kind 0. In English a number
    // of four digits or more gets thousands separators when its sheet has the comma and the
    // separated text fits the sprite's field width; numbers padded with leading zeros never do.
    bool createImages(lib::tool::TextSprite* sprite, int value, bool withSign);

    engine::SpriteBatchNode* getCurrentSheet() const { return currentSheet_; }
    int getCurrentKind() const { return currentKind_; }
    // The sheet registered for `kind`, or nullptr.
    engine::SpriteBatchNode* getSheet(int kind) const;
    lib::tool::text::DelegateBatchNodeCommonInfo* getCommonInfo() const { return commonInfo_; }

protected:
    // Registers the sheet of `kind`: a batch node of `file` with room for 29 sprites, added as a
    // child; its cells are `w` x `h`. Returns the new batch node.
    engine::SpriteBatchNode* addSheet(int kind, const std::string& file, int w, int h);
    // Registers a batch node made elsewhere (a shared texture) as the sheet of `kind`.
    engine::SpriteBatchNode* addSheet(int kind, engine::SpriteBatchNode* sheet, int w, int h);

private:
    // Whether `value` is drawn with thousands separators in the current language.
    static bool groupsThousands(const lib::tool::TextSprite* sprite, int value);

    struct Sheet {
        engine::SpriteBatchNode* node; // child
        int width;
        int height;
    };

    engine::SpriteBatchNode* currentSheet_ = nullptr;
    int currentKind_ = 0;
    std::map<int, Sheet> sheets_;
    lib::tool::text::DelegateBatchNodeCommonInfo* commonInfo_ = nullptr; // child
    lib::tool::text::DelegateBatchNodeCalcNum* calcNum_ = nullptr;       // child
    lib::tool::text::DelegateBatchNodeCalcString* calcString_ = nullptr; // child
};
