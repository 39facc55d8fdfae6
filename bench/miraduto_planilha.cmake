brevanton_bench(miraduto_planilha_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/miraduto_planilha_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS miraduto_lib)
