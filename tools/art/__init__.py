"""Shapes and palettes from which the game's pictures are drawn."""
