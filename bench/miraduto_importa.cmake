brevanton_bench(miraduto_importa_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/miraduto_importa_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS miraduto_lib)
