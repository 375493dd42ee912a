namespace tessavir {}
