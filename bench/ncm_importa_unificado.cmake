brevanton_bench(ncm_importa_unificado_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ncm_importa_unificado_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS zelmonte_lib)
