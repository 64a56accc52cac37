// Replaces the target's pixels: a blit without a material.
@shader Engine/Copy
@texture _MainTex

@pass cull=off depthTest=off depthWrite=off
@fragment
void main() {
    outColor = texture(_MainTex, vUv);
}
