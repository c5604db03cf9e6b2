#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

class Renderer;

// An offscreen picture that nodes can be drawn into, shown by its sprite and saved as a file.
// Between begin() and end() everything drawn lands in the texture, with design points mapped at
// scale 1 from its bottom-left corner: a node drawn with drawNode() appears where it stands on
// the design screen. It draws through the renderer alive when it is made (the one the director
// draws with); with no renderer at all it stays empty and saving fails with a log line.
class RenderTexture : public Node {
public:
    enum class Format { PNG, JPEG };

    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    void begin();
    // Colours are 0..1; the depth is accepted for compatibility and ignored (there is no depth).
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void end();
    // Fills the texture with one colour (outside or inside begin/end).
    void clear(float r, float g, float b, float a);

    // Draws `node` and its children into the texture, with the transform of its place in its
    // tree. Call between begin() and end(); outside them it begins and ends by itself.
    void drawNode(Node* node);

    // Writes the picture into FileUtils' writable folder. `name` is a plain file name (folders
    // inside the writable folder are allowed, ".." and absolute paths are not).
    bool saveToFile(const std::string& name, Format format = Format::PNG);
    // The full path saveToFile writes for `name`, or "" when the name is refused.
    static std::string writablePathFor(const std::string& name);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    Renderer* getRenderer() const { return renderer_; }
    bool isDrawing() const { return drawing_; }

protected:
    RenderTexture() = default;
    ~RenderTexture() override;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    Renderer* liveRenderer() const;

    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr; // a child
    Renderer* renderer_ = nullptr;
    bool drawing_ = false;
};

} // namespace engine
