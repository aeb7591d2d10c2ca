#version 440

// Lays the filter's pass out as a ladder, one column of quads, around an upright ellipse in which the picture
// is opaque. Without `ring` it covers the ellipse with up to `slabs` rectangles, one under the next, each as
// wide as the ellipse is in all its rows; with it, what the filter draws around them: above and below them,
// and left and right of each. Their edges keep to the renderer's blocks of four pixels where they can, as a
// block on an edge is shaded for each side; each jump of the ladder is a quad that covers nothing. Both passes
// find the rectangles alike, so that together they draw every pixel once.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 qt_TexCoord0;

// As in edges.frag.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 reach;
    float upsideDown;
    vec4 sourceArea;
    float grounded;
    float fade;
    vec4 groundArea;
    vec2 extent;
    vec4 filtered;
    vec4 opaque;
    float slabs;
    float ring;
};

float up4(float value) { return 4.0 * ceil(value / 4.0); }
float down4(float value) { return 4.0 * floor(value / 4.0); }

void main()
{
    float left = filtered.x, top = filtered.y, right = filtered.x + filtered.z, bottom = filtered.y + filtered.w;
    vec2 middle = opaque.xy + 0.5 * opaque.zw, axes = 0.5 * opaque.zw;
    // The rows that the rectangles span, each at least forty pixels high: along each of their edges some
    // blocks are shaded twice, which on a small wheel, with few rectangles, costs more than they save. None
    // where the ellipse covers so little of what is drawn.
    float first = up4(max(top, middle.y - axes.y)), last = down4(min(bottom, middle.y + axes.y));
    int count = int(slabs), used = min(count, int((last - first) / 40.0));
    if (axes.x <= 0.0 || axes.y <= 0.0 || used < 4 || up4(max(left, middle.x - axes.x)) >= right) {
        first = bottom;
        last = bottom;
        used = 0;
    }

    int rows = ring > 0.5 ? 4 * count + 6 : 2 * count;
    int row = int(round(qt_MultiTexCoord0.y * float(rows - 1)));
    bool atLeft = qt_MultiTexCoord0.x < 0.5;
    // A row of a rectangle, or of what lies left or right of it, or the ladder's own rows around them.
    int slab = -1, part = 0;
    float y = top, from = left, to = right;
    if (ring < 0.5) {
        slab = row;
    } else if (row < 2) {
        y = row == 0 ? top : first;
    } else if (row < 2 * count + 2) {
        slab = row - 2;
        part = 1;
    } else if (row < 2 * count + 4) {
        y = row == 2 * count + 2 ? last : bottom;
    } else if (row < 2 * count + 6) {
        y = row == 2 * count + 4 ? bottom : first;
        from = right;
    } else {
        slab = row - 2 * count - 6;
        part = 2;
    }
    if (slab >= 0) {
        // The rows are shared out evenly; those left over end the ladder, empty.
        int index = slab / 2;
        float above = index == 0 ? first : index >= used ? last : down4(mix(first, last, float(index) / float(used)));
        float below = index >= used - 1 ? last : down4(mix(first, last, float(index + 1) / float(used)));
        y = slab % 2 == 0 ? above : below;
        // An ellipse is narrowest in a run of its rows at one end of the run.
        vec2 reaches = clamp((vec2(above, below) - middle.y) / max(axes.y, 1e-3), -1.0, 1.0);
        float halfWidth = axes.x * sqrt(1.0 - max(reaches.x * reaches.x, reaches.y * reaches.y));
        float start = max(left, up4(middle.x - halfWidth)), end = min(right, down4(middle.x + halfWidth));
        if (end <= start || below <= above) {
            start = clamp(middle.x, left, right);
            end = start;
        }
        from = part == 2 ? end : part == 1 ? left : start;
        to = part == 1 ? start : part == 2 ? right : end;
    }
    vec2 at = vec2(atLeft ? from : to, y);
    qt_TexCoord0 = at / extent;
    gl_Position = qt_Matrix * vec4(at, 0.0, 1.0);
}
