#pragma once

#include "bytes.h"

// A zlib stream (deflate with dynamic Huffman codes) holding `raw`. The encoder is written here
// rather than taken from a library so that every machine writes the same bytes.
Bytes zlib_compress(const Bytes& raw);
