// One include, of the header that the test compiling this file names: with the
// include roots of a layer's library, it shows whether that layer reaches the
// header.
#include MERVOX_PROBE_HEADER
