// Lays down the shroud's depth ahead of its colour, so that only its nearest fold shows.
#queue 2990
#color_write off
#include "Quorvane/Include/Ghost.glsl"

#fragment
void main() { Output(vec3(0.0), 0.0); }
