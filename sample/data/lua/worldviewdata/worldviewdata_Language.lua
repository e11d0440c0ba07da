-- The names of the world map's groups, in the service's language.
WorldView_Names = {
    Tarn = "The Tarn Vale",
}
