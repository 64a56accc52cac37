// The plainest look: a texture times a colour.
@shader Orvik/Sample
@color _Color 1 1 1 1
@texture _MainTex

@pass
@fragment
void main() {
    outColor = baseColor();
}
