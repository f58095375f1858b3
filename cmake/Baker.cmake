# The baker, and the rule that bakes content/ into the packages beside the programs.
set(LUMO_ASSET_DIR ${CMAKE_BINARY_DIR}/share/lumo-world)
set(LUMO_TEST_ASSET_DIR ${CMAKE_BINARY_DIR}/test-assets)
