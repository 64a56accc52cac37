// Hides solid models within its rectangle, and leaves the interface there as it is.
@shader GUI/UIOpauqueMask

// Before the models: nothing can be nearer than this.
@pass queue=background cull=off depthTest=off colorWrite=off
@fragment
void main() {
    gl_FragDepth = 0.0;
}

// After them: nothing is in the way of the interface.
@pass queue=2500 cull=off depthTest=off colorWrite=off
@fragment
void main() {
    gl_FragDepth = 1.0;
}
