"""Turns call scripts and speech tables into the XML, voices and archives that the game loads."""
