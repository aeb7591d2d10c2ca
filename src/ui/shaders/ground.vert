#version 440

// Lays the ground's pass out around what the filter draws, as one column of quads: the band above it, on its
// left and below it, as far as its right edge, and then the whole height of the band on its right. Each jump
// between them is a quad that covers nothing. The pass's corners then never move: as the filter's area and
// the band change, only these numbers do.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 qt_TexCoord0;

// As in ground.frag.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 area;
    vec2 extent;
    vec4 band;
    vec4 filtered;
};

void main()
{
    float left = band.x, top = band.y, right = band.x + band.z, bottom = band.y + band.w;
    float hereLeft = filtered.x, hereTop = filtered.y;
    float hereRight = filtered.x + filtered.z, hereBottom = filtered.y + filtered.w;
    // Each row of the column: where it starts and ends, and how far down it lies.
    vec3 rows[8] = vec3[8](vec3(left, hereRight, top), vec3(left, hereRight, hereTop),
                           vec3(left, hereLeft, hereTop), vec3(left, hereLeft, hereBottom),
                           vec3(left, hereRight, hereBottom), vec3(left, hereRight, bottom),
                           vec3(hereRight, right, bottom), vec3(hereRight, right, top));
    vec3 row = rows[int(round(qt_MultiTexCoord0.y * 7.0))];
    vec2 at = vec2(qt_MultiTexCoord0.x < 0.5 ? row.x : row.y, row.z);
    qt_TexCoord0 = at / extent;
    gl_Position = qt_Matrix * vec4(at, 0.0, 1.0);
}
