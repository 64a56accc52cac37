// The disabled look of sprites and pictures.
@shader GUI/UIDefaultGrey
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=alpha cull=off depthWrite=off
@fragment
void main() {
    vec4 base = baseColor();
    outColor = vec4(grey(base.rgb), base.a);
}
