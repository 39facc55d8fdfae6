#pragma once
// The ECF import bench's yardstick: the memory dump read line by line, each
// record cut by hand at its layout's positions in plain C++, each value
// converted once into its column's type and bound onto INSERTs prepared once
// per table through the engine's API alone, on a database of its own.
//
// The same work per line as the import for the record kinds the generated
// dump holds (E01, E02, E12, E13, E14, E15, E17, E18, E21): the batch row,
// keys drawn from each table's generator in blocks of 100, the search of
// earlier imports for each reduction Z (by NUMFAB and CRZ) and each coupon (by
// NUMFAB and COO), the links of details to their parent in this file from
// memory, one transaction committed at the end. Left out: the taxpayer check
// on the E02, the search for an earlier import of the same file, the
// search for an equal row of the equipment's records (two lines a file),
// the searches for the parent of a detail that has none in the file (the
// dump has none: such a line stops the yardstick), and the log.
#include "common/ComandoCru.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trenaecf {

// How a field becomes its column's value.
enum class Forma : char {
    Texto,     // as held; all blanks is NULL
    Aparado,   // without blanks and control characters at its ends; blank is NULL
    SemApost,  // as held, each apostrophe a blank; all blanks is NULL
    Numero,    // digits with blanks around them; blank is NULL
    Valor,     // digits, never blank (a coupon's amounts)
    Data,      // AAAAMMDD; blank or starting "00" is NULL
    Hora,      // HHMMSS as HH:MM:SS; a blank inside is NULL
};

struct Campo {
    const char* coluna;
    Forma forma;
    int inicio, tamanho;  // 1-based, as the layout gives them
};

enum class Pai { Nenhum, ReducaoZ, Cupom };

struct Tabela {
    int tipo;
    const char* nome;
    Pai pai;
    std::vector<Campo> campos;
};

using F = Forma;

inline std::vector<Campo> Comuns(std::vector<Campo> proprios) {
    std::vector<Campo> c{{"TIPO", F::Texto, 1, 3}, {"NUMFAB", F::Texto, 4, 20}, {"MFADICIONAL", F::Texto, 24, 1},
                         {"MODELO", F::Texto, 25, 20}};
    c.insert(c.end(), proprios.begin(), proprios.end());
    return c;
}

inline const std::vector<Tabela>& Tabelas() {
    static const std::vector<Tabela> t = {
        {1, "A101_REGE01", Pai::Nenhum,
         {{"TIPOREG", F::Texto, 1, 3}, {"NUMFAB", F::Texto, 4, 20}, {"MFADIC", F::Texto, 24, 1},
          {"TIPOECF", F::Texto, 25, 7}, {"MARCA", F::Texto, 32, 20}, {"MODELO", F::Texto, 52, 20},
          {"VERSAOSB", F::Texto, 72, 10}, {"DATAGRAVSB", F::Texto, 82, 8}, {"HORAGRAVSB", F::Texto, 90, 6},
          {"NUMUSUARIO", F::Texto, 96, 3}, {"CNPJUSUARIO", F::Texto, 99, 14}, {"COMGERA", F::Texto, 113, 3},
          {"CRZINICIAL", F::Texto, 116, 6}, {"CRZFINAL", F::Texto, 122, 6}, {"DATAINICIAL", F::Texto, 128, 8},
          {"DATAFINAL", F::Texto, 136, 8}, {"VERSAOBIBLIO", F::Texto, 144, 8}, {"VERSAOATOCOTEPE", F::Texto, 152, 15}}},
        {2, "A102_REGE02", Pai::Nenhum,
         {{"TIPOREG", F::Texto, 1, 3}, {"NUMFAB", F::Aparado, 4, 20}, {"MFADIC", F::Aparado, 24, 1},
          {"MODELO", F::Aparado, 25, 20}, {"CNPJUSUARIO", F::Aparado, 45, 14}, {"INSCESTAD", F::Aparado, 59, 14},
          {"NOME", F::Aparado, 73, 40}, {"ENDER", F::Aparado, 113, 120}, {"DATACADASTRO", F::Aparado, 233, 8},
          {"HORACADASTRO", F::Aparado, 241, 6}}},
        {12, "A112_REGE12", Pai::Nenhum,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"CRZ", F::Numero, 47, 6}, {"COO", F::Numero, 53, 6},
                 {"CRO", F::Numero, 59, 6}, {"DATAMOVIM", F::Data, 65, 8}, {"DATAEMISSAO", F::Data, 73, 8},
                 {"HORAEMISSAO", F::Hora, 81, 6}, {"VENDABRUDIA", F::Numero, 87, 14},
                 {"COMDESCISSQN", F::Texto, 101, 1}})},
        {13, "A113_REGE13", Pai::ReducaoZ,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"CRZ", F::Numero, 47, 6}, {"TOTPARCIAL", F::Texto, 53, 7},
                 {"VLRACUMULADO", F::Numero, 60, 13}})},
        {14, "A114_REGE14", Pai::Nenhum,
         {{"TIPOREG", F::Texto, 1, 3}, {"NUMFAB", F::Texto, 4, 20}, {"MFADIC", F::Texto, 24, 1},
          {"MODELO", F::Texto, 25, 20}, {"NUMUSUARIO", F::Texto, 45, 2}, {"NUMDOCTO", F::Texto, 47, 6},
          {"COO", F::Numero, 53, 6}, {"DATAINIEMISSAO", F::Data, 59, 8}, {"SUBTOTDOCTO", F::Valor, 67, 14},
          {"DESCSUBTOTDOCTO", F::Valor, 81, 13}, {"TIPODESCDOCTO", F::Texto, 94, 1},
          {"ACRESSUBTOTDOCTO", F::Valor, 95, 13}, {"TIPOACRESDOCTO", F::Texto, 108, 1},
          {"TOTLIQUIDO", F::Valor, 109, 14}, {"INDICACANCELA", F::Texto, 123, 1}, {"ORDEMDESCACRES", F::Texto, 137, 1},
          {"NOMEADQUIR", F::Texto, 138, 40}, {"CPFCNPJADQUIR", F::Texto, 178, 14}}},
        {15, "A115_REGE15", Pai::Cupom,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"COO", F::Numero, 47, 6}, {"CCF_CVC_CBP", F::Numero, 53, 6},
                 {"NUMITEM", F::Numero, 59, 3}, {"CODPRODSERV", F::Texto, 62, 14}, {"DESCRICAO", F::SemApost, 76, 100},
                 {"QUANTIDADE", F::Numero, 176, 7}, {"UNIDADE", F::Texto, 183, 3}, {"VLRUNITARIO", F::Numero, 186, 8},
                 {"DESCITEM", F::Numero, 194, 8}, {"ACRESITEM", F::Numero, 202, 8}, {"VLRTOTLIQ", F::Numero, 210, 14},
                 {"TOTPARCIAL", F::Texto, 224, 7}, {"INDCANCELA", F::Texto, 231, 1}, {"QTECANCELA", F::Numero, 232, 7},
                 {"VLRCANCELA", F::Numero, 239, 13}, {"CANCELAACRESITEM", F::Numero, 252, 13},
                 {"INDARREDTRUNC", F::Texto, 265, 1}, {"DECIMAISQTE", F::Numero, 266, 1},
                 {"DECIMAISVLR", F::Numero, 267, 1}})},
        {17, "A117_REGE17", Pai::ReducaoZ,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"CRZ", F::Numero, 47, 6}, {"TOTNAOFISCAL", F::Texto, 53, 15},
                 {"VLRACUMULADO", F::Numero, 68, 13}})},
        {18, "A118_REGE18", Pai::ReducaoZ,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"CRZ", F::Numero, 47, 6}, {"DESCRICAO", F::Texto, 53, 15},
                 {"VLRACUMULADO", F::Numero, 68, 13}})},
        {21, "A121_REGE21", Pai::Cupom,
         Comuns({{"NUMUSUARIO", F::Numero, 45, 2}, {"COO", F::Numero, 47, 6}, {"CCF", F::Numero, 53, 6},
                 {"GNF", F::Numero, 59, 6}, {"MEIOPAGTO", F::Texto, 65, 15}, {"VLRPAGO", F::Numero, 80, 13},
                 {"INDESTORNO", F::Texto, 93, 1}, {"VLRESTORNADO", F::Numero, 94, 13}})},
    };
    return t;
}

inline const char* Ligacao(Pai p) { return p == Pai::ReducaoZ ? "CODREDZ" : p == Pai::Cupom ? "CODCUPOM" : nullptr; }

// The end of a layout's last field: a shorter line is not a record.
inline int Tamanho(const Tabela& t) {
    int n = 0;
    for (const Campo& c : t.campos) n = std::max(n, c.inicio + c.tamanho - 1);
    return n;
}

inline bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string_view Aparado(std::string_view s) {
    while (!s.empty() && Branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && Branco(s.back())) s.remove_suffix(1);
    return s;
}

inline bool TodoBranco(std::string_view s) {
    for (char c : s)
        if (c != ' ') return false;
    return true;
}

// Digits with blanks around them; false when blank.
inline bool Numero(std::string_view campo, int64_t& v) {
    const std::string_view t = Aparado(campo);
    if (t.empty()) return false;
    if (t.size() > 18) throw std::runtime_error("número longo demais: " + std::string(campo));
    v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') throw std::runtime_error("número inválido: " + std::string(campo));
        v = v * 10 + (c - '0');
    }
    return true;
}

inline int Digitos(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw std::runtime_error("data inválida: " + std::string(s));
        v = v * 10 + (c - '0');
    }
    return v;
}

inline int64_t Escala(int64_t v, int escala) {
    for (int i = 0; i < -escala; ++i) v *= 10;
    return v;
}

inline void Liga(bench::ComandoCru& c, unsigned i, const Campo& campo, std::string_view linha) {
    const std::string_view s = linha.substr(size_t(campo.inicio - 1), size_t(campo.tamanho));
    switch (campo.forma) {
    case F::Texto:
        if (TodoBranco(s)) c.Nulo(i);
        else c.Texto(i, s);
        return;
    case F::Aparado: {
        const std::string_view t = Aparado(s);
        if (t.empty()) c.Nulo(i);
        else c.Texto(i, t);
        return;
    }
    case F::SemApost: {
        if (TodoBranco(s)) return c.Nulo(i);
        std::string t(s);
        for (char& ch : t)
            if (ch == '\'') ch = ' ';
        c.Texto(i, t);
        return;
    }
    case F::Numero:
    case F::Valor: {
        int64_t v = 0;
        if (!Numero(s, v)) {
            if (campo.forma == F::Valor) throw std::runtime_error(std::string("valor em branco: ") + campo.coluna);
            return c.Nulo(i);
        }
        c.Inteiro(i, Escala(v, c.Escala(i)));
        return;
    }
    case F::Data: {
        const std::string_view t = Aparado(s);
        if (t.empty() || t.substr(0, 2) == "00") return c.Nulo(i);
        if (t.size() != 8) throw std::runtime_error("data inválida: " + std::string(s));
        const int ano = Digitos(t.substr(0, 4)), mes = Digitos(t.substr(4, 2)), dia = Digitos(t.substr(6, 2));
        if (mes < 1 || mes > 12 || dia < 1 || dia > 31) throw std::runtime_error("data inválida: " + std::string(s));
        c.Data(i, ano, mes, dia);
        return;
    }
    case F::Hora: {
        if (s.find(' ') != std::string_view::npos || Aparado(s).empty()) return c.Nulo(i);
        const std::string h = std::string(s.substr(0, 2)) + ':' + std::string(s.substr(2, 2)) + ':' +
                              std::string(s.substr(4, 2));
        c.Texto(i, h);
        return;
    }
    }
}

inline std::string Insercao(const Tabela& t) {
    std::string col = "CODIGO, CODIGOIMP", val = "?, ?";
    if (const char* l = Ligacao(t.pai)) col += std::string(", ") + l, val += ", ?";
    for (const Campo& c : t.campos) {
        col += std::string(", ") + c.coluna;
        val += c.forma == F::Hora ? ", CAST(? AS VARCHAR(8))" : ", ?";
    }
    return "INSERT INTO " + std::string(t.nome) + " (" + col + ") VALUES (" + val + ")";
}

// A table's generator, drawn 100 keys at a time as the import draws them.
class Chaves {
public:
    Chaves(bench::ConexaoCrua& c, const std::string& tabela)
        : gerador_(c.att(), c.tra(), "SELECT GEN_ID(GEN_" + tabela + ", 100) FROM RDB$DATABASE") {}
    int64_t Proxima() {
        if (proxima_ > ultima_) {
            ultima_ = gerador_.ExecutaInteiro();
            proxima_ = ultima_ - 99;
        }
        return proxima_++;
    }

private:
    bench::ComandoCru gerador_;
    int64_t proxima_ = 1, ultima_ = 0;
};

struct Resultado {
    int linhas = 0;
    std::map<std::string, int> linhasPorTabela;
};

// One run into the store at `banco`.
inline Resultado Trena(const std::string& banco, const std::string& usuario, const std::string& senha,
                       const QByteArray& dump, const std::string& arquivo) {
    bench::ConexaoCrua c(banco, usuario, senha);
    Resultado r;
    {
        struct PorTipo {
            const Tabela* t = nullptr;
            std::unique_ptr<bench::ComandoCru> insercao;
            std::unique_ptr<Chaves> chaves;
            int tamanho = 0;
        };
        std::vector<PorTipo> tipos(22);
        for (const Tabela& t : Tabelas()) {
            PorTipo& p = tipos[size_t(t.tipo)];
            p.t = &t;
            p.insercao = std::make_unique<bench::ComandoCru>(c.att(), c.tra(), Insercao(t));
            p.chaves = std::make_unique<Chaves>(c, t.nome);
            p.tamanho = Tamanho(t);
        }
        // The searches of earlier imports: each finds the row and its file.
        bench::ComandoCru reducaoAnterior(
            c.att(), c.tra(),
            "SELECT FIRST 1 R.CODIGO, I.ARQUIVO FROM A112_REGE12 R LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = R.CODIGOIMP "
            "WHERE R.NUMFAB = ? AND R.CRZ = ? AND R.CODIGOIMP <> ? ORDER BY R.CODIGO DESC");
        bench::ComandoCru cupomAnterior(
            c.att(), c.tra(),
            "SELECT FIRST 1 R.CODIGO, I.ARQUIVO FROM A114_REGE14 R LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = R.CODIGOIMP "
            "WHERE R.NUMFAB = ? AND R.COO = ? AND R.CODIGOIMP <> ? ORDER BY R.CODIGO DESC");

        Chaves chaveLote(c, "A100_CADIMPORTA");
        const int64_t lote = chaveLote.Proxima();
        {
            // The batch row names the taxpayer of the file's first E02.
            std::string_view e02;
            for (size_t at = 0; at < size_t(dump.size()) && e02.empty();) {
                const size_t fim = std::string_view(dump.constData(), size_t(dump.size())).find('\n', at);
                const std::string_view l(dump.constData() + at, (fim == std::string_view::npos ? size_t(dump.size()) : fim) - at);
                if (l.substr(0, 3) == "E02" && l.size() >= 232) e02 = l;
                at = fim == std::string_view::npos ? size_t(dump.size()) : fim + 1;
            }
            bench::ComandoCru cad(c.att(), c.tra(),
                                  "INSERT INTO A100_CADIMPORTA (CODIGO, DESCRICAO, NOME, CNPJ, INSCESTAD, DATA_IMPORTA, "
                                  "HORA_IMPORTA, ARQUIVO) VALUES (?, ?, ?, ?, ?, CURRENT_DATE, CURRENT_TIME, ?)");
            cad.Inteiro(0, lote);
            cad.Texto(1, "DESCRICAO A DEFINIR");
            const auto texto = [&cad](unsigned i, std::string_view v) {
                v = Aparado(v);
                if (v.empty()) cad.Nulo(i);
                else cad.Texto(i, v);
            };
            texto(2, e02.empty() ? e02 : e02.substr(72, 40));
            texto(3, e02.empty() ? e02 : e02.substr(44, 14));
            texto(4, e02.empty() ? e02 : e02.substr(58, 14));
            cad.Texto(5, arquivo);
            cad.Executa();
        }

        // Parents stored from this file: (NUMFAB as held, counter) -> key.
        std::map<std::pair<std::string, int64_t>, int64_t> reducoes, cupons;
        std::string_view resto(dump.constData(), size_t(dump.size()));
        while (!resto.empty()) {
            const size_t fim = resto.find('\n');
            std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
            while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.remove_suffix(1);
            ++r.linhas;
            if (l.size() < 3 || l[0] != 'E') continue;
            const int tipo = (l[1] - '0') * 10 + (l[2] - '0');
            if (tipo < 1 || tipo > 21 || !tipos[size_t(tipo)].t)
                throw std::runtime_error("registro sem layout na trena: " + std::string(l.substr(0, 3)));
            PorTipo& p = tipos[size_t(tipo)];
            if (int(l.size()) < p.tamanho) throw std::runtime_error("linha mais curta que o leiaute");
            const std::string numFab(l.substr(3, 20));
            int64_t ligacao = 0, contador = 0;
            if (tipo == 12 || tipo == 14) {
                if (!Numero(l.substr(tipo == 12 ? 46 : 52, 6), contador)) throw std::runtime_error("contador em branco");
                bench::ComandoCru& busca = tipo == 12 ? reducaoAnterior : cupomAnterior;
                busca.Texto(0, numFab);
                busca.Inteiro(1, Escala(contador, busca.Escala(1)));
                busca.Inteiro(2, lote);
                if (busca.AchaLinha()) throw std::runtime_error("a trena não pula o que já foi importado");
            } else if (p.t->pai != Pai::Nenhum) {
                if (!Numero(l.substr(46, 6), contador)) throw std::runtime_error("contador em branco");
                auto& pais = p.t->pai == Pai::ReducaoZ ? reducoes : cupons;
                const auto it = pais.find({numFab, contador});
                if (it == pais.end()) throw std::runtime_error("detalhe sem pai no arquivo: fora da trena");
                ligacao = it->second;
            }
            const int64_t codigo = p.chaves->Proxima();
            bench::ComandoCru& ins = *p.insercao;
            unsigned k = 0;
            ins.Inteiro(k++, codigo);
            ins.Inteiro(k++, lote);
            if (p.t->pai != Pai::Nenhum) ins.Inteiro(k++, ligacao);
            for (const Campo& campo : p.t->campos) Liga(ins, k++, campo, l);
            ins.Executa();
            ++r.linhasPorTabela[p.t->nome];
            if (tipo == 12) reducoes[{numFab, contador}] = codigo;
            if (tipo == 14) cupons[{numFab, contador}] = codigo;
        }
    }
    c.Confirma();
    return r;
}

}  // namespace trenaecf
