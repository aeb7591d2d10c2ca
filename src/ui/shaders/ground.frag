#version 440

// Shows a part of a picture: `area` of it, in its coordinates, over the item, as ground.vert lays it out.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 area;
    // Where ground.vert lays the pass out: the item's size, the band that it covers and what it leaves there.
    vec2 extent;
    vec4 band;
    vec4 filtered;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    fragColor = texture(source, area.xy + qt_TexCoord0 * area.zw) * qt_Opacity;
}
