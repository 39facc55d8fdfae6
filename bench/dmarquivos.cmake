brevanton_bench(dmarquivos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivos_bench.cpp LIBS brevanton_app)
