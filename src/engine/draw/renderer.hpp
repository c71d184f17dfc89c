#pragma once
// The one drawing interface over an SDL renderer (software in tests, accelerated in play):
// shapes through SDL_RenderGeometry, textures, rounded style boxes and clipping, in logical pixels.

#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "base/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/draw/draw_recording.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/frame_prints.hpp"
#include "engine/draw/layer_target.hpp"
#include "engine/draw/resampled_pictures.hpp"
#include "engine/draw/screen_blend.hpp"
#include "engine/draw/solid_tiles.hpp"
#include "engine/draw/style_box.hpp"
#include "engine/draw/text_line_textures.hpp"
#include "engine/draw/texture_cache.hpp"

namespace aq {

class Renderer {
public:
  // Does not own the SDL renderer; its owner (window, harness) outlives this object.
  explicit Renderer(SDL_Renderer* renderer);

  SDL_Renderer* sdl() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  FontCache& fonts() { return fonts_; }
  TextLineTextures& text_lines() { return text_lines_; }

  void clear(Color color);
  void present();
  // Presents only these areas of the screen where the renderer keeps its screen between frames
  // (see keeps_screen); elsewhere, or with none given, the whole frame.
  void present(const std::optional<std::vector<SDL_Rect>>& areas);
  // Paints an area of the screen with one colour, replacing what is there (the clear of a part):
  // cut by the frame's area alone, not by the clip last set.
  void clear_area(const SDL_Rect& area, Color color);

  // True when the screen's pixels stay as drawn until drawn over (the software renderer drawing to
  // its surface at one pixel per logical pixel), so that a frame may draw only what changed.
  bool keeps_screen() const { return kept_screen() != nullptr; }
  // That screen's surface (a new one after a resize), or null: the pixels a drawing straight into
  // them may write.
  SDL_Surface* kept_screen() const;
  // While set, drawing on the screen is not done but noted in the prints, one print per call; each
  // print's hash also takes the salt (a cached layer's picture that was drawn afresh, say).
  void set_prints(FramePrints* prints) { prints_ = prints; }
  void set_print_salt(uint64_t salt) { print_salt_ = salt; }
  // Drawing on the screen is kept within this area as well as within each node's clip.
  void set_frame_clip(const std::optional<SDL_Rect>& area);
  void set_clip(const std::optional<Rect2>& clip);
  // The clip last set (none when drawing is not clipped).
  const std::optional<Rect2>& clip() const { return clip_; }
  // True when a clip is set and the local rectangle, mapped by the transform, lies wholly outside it.
  bool clips_away(const Transform2D& t, Rect2 local) const { return clip_excludes(clip_, t, local); }
  // The same under a given clip.
  static bool clip_excludes(const std::optional<Rect2>& clip, const Transform2D& t, Rect2 local);

  // Points are in local units mapped to the screen by the transform.
  void fill_polygon(const Transform2D& t, const std::vector<Vector2>& points, Color color);
  void fill_rect(const Transform2D& t, Rect2 rect, Color color);
  void fill_circle(const Transform2D& t, Vector2 center, double radius, Color color);
  void polyline(const Transform2D& t, const std::vector<Vector2>& points, double width, Color color, bool closed);
  // Draws a texture (or its source part) into a local rectangle, tinted; flips mirror it.
  void draw_texture(const Texture& texture, const Transform2D& t, Rect2 dest, const std::optional<Rect2>& source,
                    Color tint, bool flip_h = false, bool flip_v = false);
  void draw_style_box(const StyleBox& box, const Transform2D& t, Rect2 rect, Color modulate);

  // Large filled fans (box faces, shadows) drawn in parts, with the same pixels but fewer pixels
  // tested (see FanSplit): on for the software renderer only; off draws every fan whole.
  void set_split_fans(bool split) { split_fans_ = split; }
  bool splits_fans() const { return split_fans_; }
  // Scaled or mirrored copies drawn from kept pictures at their output size (see
  // ResampledPictures), with the same pixels: on for the software renderer only, which resamples
  // and mirrors at each copy.
  void set_resampled_copies(bool on) { resampled_copies_ = on; }
  const ResampledPictures& resampled() const { return resampled_; }

  // Fills and box faces of one colour blended on the screen straight into its pixels, with the
  // pixels SDL gives (see screen_blend): on for the software renderer, whose screen is the window's
  // surface or the one given here (a renderer made over a surface); off leaves them to SDL.
  void set_screen_surface(SDL_Surface* surface) { screen_surface_ = surface; }
  void set_direct_blends(bool on) { direct_blends_ = on; }

  // While set, every SDL call is also appended to the recording (none stops it).
  void set_recording(DrawRecording* recording) { recording_ = recording; }

  // Cached layers: aims the drawing at a target texture of the screen's logical size times the
  // scale (null aims it at the screen again, with the screen's own scale). What is drawn into a
  // target is not recorded; the screen area it covers is gathered instead.
  bool set_target(SDL_Texture* target, Vector2 scale = {1, 1});
  bool drawing_to_target() const { return target_ != nullptr; }
  // The area, in logical pixels, drawn since the target was set (none when nothing was).
  const std::optional<Rect2>& target_bounds() const { return target_bounds_; }
  // The largest opaque rectangle filled since the target was set: every pixel in it is covered,
  // whatever was drawn over it.
  const std::optional<Rect2>& target_covered() const { return target_covered_; }
  // Output pixels per logical pixel on the screen.
  Vector2 output_scale() const;
  // The texture every cached layer is drawn into in turn (each then keeps the area it drew).
  LayerTarget& layer_scratch() { return layer_scratch_; }
  // One copy of part of a texture (source in its pixels) to a screen rectangle, untinted.
  void copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest);
  // The same of a picture in memory, unscaled, blended into the screen's pixels by the renderer
  // itself where it may be (see screen_blend); false where it is left to a texture's copy.
  bool copy_picture_on_screen(const screen_blend::Picture& picture, const SDL_FRect& dest);
  // While a recording is made: a copy drawn by other means is noted in it as SDL would draw it.
  bool recording_copies() const { return recording() != nullptr; }
  void record_copy(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out, SDL_Color tint,
                   SDL_RendererFlip flip);

private:
  // The fan, or only its triangles of those numbers (triangle i spans ring points i and i + 1).
  void fill_fan(const Transform2D& t, Vector2 center, const std::vector<Vector2>& ring, Color color,
                const std::vector<int>* triangles = nullptr);
  // The same fan, around a local rectangle it surely covers; the software renderer draws a large
  // one in parts (see FanSplit), with the same pixels.
  void fill_fan_around(const Transform2D& t, Vector2 center, const std::vector<Vector2>& ring, Rect2 covered,
                       Color color);
  // A copy of a picture at its own size (a line of text, an icon) moved onto whole output pixels:
  // between them GL would resample it, blurred, and round its edges one way onto the screen and
  // another into a layer's texture.
  SDL_FRect on_whole_pixels_at_own_size(SDL_FRect out, const SDL_Rect& source) const;
  // The kept picture to draw that copy from instead (see ResampledPictures), or null.
  const Texture* resampled_picture(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out,
                                   SDL_RendererFlip flip);
  // One copy as it is given to SDL, noted and recorded.
  void copy_as_is(const Texture& texture, const SDL_Rect& source, const SDL_FRect& out, SDL_Color tint,
                  SDL_RendererFlip flip);
  // A screen rectangle a fan surely covers, copied from the tile of its colour: the pixels its
  // triangles would give (software only).
  void fill_covered(const Texture& tile, SDL_Color color, const SDL_Rect& area);
  // The screen's pixels, when a blend of one colour may be written there now (the software
  // renderer drawing to the screen at one pixel per logical pixel), with SDL's queue drawn first.
  SDL_Surface* screen_to_blend_into();
  // The area within the clip, as SDL cuts what it draws.
  SDL_Rect clipped_to_pixels(const SDL_Rect& area) const;
  // The clip in whole pixels, as SDL is given it (within the frame's area on the screen).
  std::optional<SDL_Rect> pixel_clip() const;
  bool measuring() const { return prints_ != nullptr && target_ == nullptr; }
  // Notes one call as a print: what it may touch (screen coordinates, within the clip), a hash of
  // everything else it was given, and the contents it copies (a texture's, a picture's), if any.
  void print(double left, double top, double right, double bottom, uint64_t hash, bool drawn_whole,
             std::weak_ptr<const void> contents = {});
  // The same of a call that draws the texture: how SDL samples and blends it is in the hash.
  void print_texture(double left, double top, double right, double bottom, uint64_t hash, const Texture& texture,
                     bool drawn_whole);
  void clip_pixels(const std::optional<SDL_Rect>& pixels);
  void fill_band(const Transform2D& t, const std::vector<Vector2>& outer, Color outer_color,
                 const std::vector<Vector2>& inner, Color inner_color);
  void geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const Texture* texture = nullptr);
  // What is drawn into a target or only noted as prints is not recorded.
  DrawRecording* recording() const { return target_ == nullptr && prints_ == nullptr ? recording_ : nullptr; }
  void note_drawn(double left, double top, double right, double bottom);
  // An opaque fill surely covers this screen rectangle (kept while drawing into a target).
  void note_covered(Rect2 covered);

  SDL_Renderer* renderer_;
  SDL_Window* screen_window_ = nullptr;
  SDL_Surface* screen_surface_ = nullptr;
  bool direct_blends_ = false;
  bool software_ = false;
  FramePrints* prints_ = nullptr;
  uint64_t print_salt_ = 0;
  std::optional<SDL_Rect> frame_clip_;
  bool split_fans_ = false;
  bool resampled_copies_ = false;
  ResampledPictures resampled_;
  TextureCache textures_;
  FontCache fonts_;
  // After both: it makes its textures through the one and keys them by the other's fonts.
  TextLineTextures text_lines_{textures_, fonts_.line_workers()};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::optional<Rect2> clip_;
  DrawRecording* recording_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::optional<Rect2> target_bounds_;
  std::optional<Rect2> target_covered_;
  LayerTarget layer_scratch_;
  SolidTiles solid_tiles_;
};

}  // namespace aq
