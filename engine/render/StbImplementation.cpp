// The stb libraries are single headers whose code is compiled where these macros are set:
// once for the whole engine. The font packer is the real rectangle packer: these definitions also
// serve Dear ImGui (the debug panel), whose font atlas needs a packing context of that shape.
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
