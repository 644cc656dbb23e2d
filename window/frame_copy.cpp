/*
 * Copies a rectangle of an off-screen render texture onto a target of the same size, at the same
 * place. It prefers an OpenGL framebuffer blit, whose entry points are looked up once and kept. It
 * falls back to drawing the texture as an unblended sprite when the target cannot be made active
 * or a function is missing.
 */
#include "window/frame_copy.hpp"

#include <map>

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <GL/glext.h>

namespace bublarium {
namespace {

// Any of the four entry points may be null where the context does not offer it.
struct Blitting {
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebuffer_texture = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer = nullptr;
    // Framebuffer objects belong to one context each: the one reading the copied texture, by context.
    std::map<sf::Uint64, GLuint> readers;

    bool usable() const { return gen_framebuffers && bind_framebuffer && framebuffer_texture && blit_framebuffer; }
};

// Asked for once, with a context active.
Blitting& blitting() {
    // The local static runs the lookup once, in whatever context is active at the first call, and
    // every later context reuses it.
    static Blitting functions = [] {
        Blitting b;
        b.gen_framebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(sf::Context::getFunction("glGenFramebuffers"));
        b.bind_framebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(sf::Context::getFunction("glBindFramebuffer"));
        b.framebuffer_texture =
            reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(sf::Context::getFunction("glFramebufferTexture2D"));
        b.blit_framebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(sf::Context::getFunction("glBlitFramebuffer"));
        return b;
    }();
    return functions;
}

bool blit_area(const sf::RenderTexture& from, sf::RenderTarget& onto, const sf::IntRect& area) {
    if (!onto.setActive(true)) return false;
    Blitting& b = blitting();
    if (!b.usable()) return false;
    // operator[] inserts 0 for a context seen for the first time, and the next line takes 0 to
    // mean the framebuffer is not yet generated.
    GLuint& reader = b.readers[sf::Context::getActiveContextId()];
    if (reader == 0) b.gen_framebuffers(1, &reader);
    GLint was_reading = 0;
    // The previous read binding is saved here and restored after the blit, so later drawing finds
    // it as it was.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &was_reading);
    b.bind_framebuffer(GL_READ_FRAMEBUFFER, reader);
    b.framebuffer_texture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.getTexture().getNativeHandle(), 0);
    // Both surfaces keep their rows as SFML draws them, so the copy needs no flip; OpenGL counts rows
    // from the bottom.
    const GLint left = area.left;
    const GLint right = area.left + area.width;
    // Example: a texture 700 high with area top 100 and height 50 gives bottom 700 - 150 = 550 and
    // top 600, counted from the bottom.
    const GLint bottom = static_cast<GLint>(from.getSize().y) - (area.top + area.height);
    const GLint top = bottom + area.height;
    b.blit_framebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    b.bind_framebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(was_reading));
    return true;
}

}  // namespace

void copy_area(const sf::RenderTexture& from, sf::RenderTarget& onto, const sf::IntRect& area) {
    if (!blit_area(from, onto, area)) draw_area(from, onto, area);
}

void draw_area(const sf::RenderTexture& from, sf::RenderTarget& onto, const sf::IntRect& area) {
    const sf::View field_view = onto.getView();
    // The default view maps one unit to one pixel, so the sprite lands on exactly the pixels of
    // area. The field view is put back afterwards.
    onto.setView(onto.getDefaultView());
    sf::Sprite pixels(from.getTexture(), area);
    pixels.setPosition(static_cast<float>(area.left), static_cast<float>(area.top));
    onto.draw(pixels, sf::RenderStates(sf::BlendNone));
    onto.setView(field_view);
}

}  // namespace bublarium
