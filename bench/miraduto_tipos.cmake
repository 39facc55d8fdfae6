brevanton_bench(miraduto_tipos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/miraduto_tipos_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS miraduto_lib)
