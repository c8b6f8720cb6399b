/*
 * Owns the score list; creating frees any earlier list and releasing nulls the pointer, so both
 * can be repeated.
 */
#include "windows/score_list.h"

std::vector<float>* 得分表 = nullptr;
std::int32_t 清空标志 = 0;

void create_score_list() {
    delete 得分表;
    得分表 = new std::vector<float>();
    清空标志 = 0;
}

void release_score_list() {
    delete 得分表;
    得分表 = nullptr;
}
