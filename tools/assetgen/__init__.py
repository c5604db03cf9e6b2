"""Placeholder-art generator for hamcam: one manifest in, every asset file out."""
