brevanton_bench(notas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/notas_bench.cpp LIBS brevanton_app)
