brevanton_bench(daes_importa_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/daes_importa_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
