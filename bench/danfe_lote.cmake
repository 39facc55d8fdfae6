brevanton_bench(danfe_lote_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/danfe_lote_bench.cpp LIBS lumarquete)
