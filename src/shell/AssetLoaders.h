// The game's loaders of images, fonts, pixmaps, sounds, textures, sprites, meshes and brushes: one path
// rule for embedded and disk files, one set of log lines, and null for a file that is missing or broken.
#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Draw2D.h"
#include "platform/Font.h"
#include "platform/Pixmap.h"
#include "platform/Scene3D.h"

// Disk paths are taken relative to the program folder unless they already lie in it, in gUserFolder, or are
// absolute. None of these throws, ends the program or changes a program-wide value.
TTexturePtr LoadMyTexture(const std::string& path, int flags);
TEntityPtr LoadMySprite(const std::string& path, int flags, const TEntityPtr& parent = nullptr);
TEntityPtr LoadMyMesh(const std::string& path, const TEntityPtr& parent = nullptr);
TEntityPtr LoadMyAnimMesh(const std::string& path, const TEntityPtr& parent = nullptr);
TImagePtr LoadMyImage(const std::string& path, int flags = IMAGE_DEFAULT);
// Style FONT_SMOOTH (4) gives anti-aliased glyphs.
TImageFontPtr LoadMyFont(const std::string& path, int size, int style);
TPixmapPtr LoadMyPixmap(const std::string& path);
// Flag SOUND_LOOP (1) loops the sound.
std::shared_ptr<TSound> LoadMySound(const std::string& path, int flags = 0);
TImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount);
TBrushPtr LoadMyBrush(const std::string& path, int flags);
