// Sprites and pictures of the interface. A model in front of the canvas hides them.
@shader GUI/UIDefault
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=alpha cull=off depthWrite=off
@fragment
void main() {
    outColor = baseColor();
}
