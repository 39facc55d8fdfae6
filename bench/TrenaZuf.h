#pragma once
// The ZUF benches' yardstick, shared by the import's and the writers' bench.
#include "common/CamposVirgula.h"
#include "common/ComandoCru.h"

#include <QByteArray>

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trenazuf {

// The yardstick: the extract read line by line, split by the comma rules in
// plain C++, each field converted once into its column's type and bound onto
// INSERTs prepared once per table through the engine's API (keys from the
// tables' key procedures where the run draws them), one transaction, on a
// database of its own. Only the record codes the generated extract holds have
// their layouts here; it leaves out the batch row and the listing.

inline const char* const kContribInscrito[] = {
    "INSCRICAO", "CNPJ_BASE", "CNPJ_FILIAL", "CNPJ_DIG", "NOME", "FANTASIA", "CAMPO1", "CAMPO2", "SITUACAO", "CAMPO3",
    "PORTE", "TIPO_SOCIETARIO", "REGIME_TRIBUTARIO", "TIPO_FILIAL", "ATIVIDADE_ECONOMICA", "DATA_CADASTRO",
    "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_NUMERO", "END_BAIRRO", "END_CEP", "END_MUNICIPIO", "END_UF",
    "NUMERO_NIRE", "CAMPO4", "CAMPO5", "CAMPO6", "CAMPO7", "CONTADOR_CRC_NUM", "CONTADOR_CRC_UF", "CAMPO8", "CAMPO9",
    "FONE_DDD", "FONE_NUMERO", "CAMPO10", "CAMPO11", "CAMPO12", "EMAIL", "CAMPO13", "CAMPO14", "END_COMPLEM", "CAMPO15",
    "CAMPO16", "CAMPO17", "ATIVID_CATEGORIA", "ATIVID_DESCRICAO", "REG_TRIB_DESCRIC", "REG_TRIB_XXX", "REG_TRIB_DATA"};
// ZUF_DAE up to CAMPO6: T text, I integer, V amount with a decimal comma.
inline const char* const kDae[] = {"CODDAE", "INSCRICAO", "CAMPO1", "AGENTE_ARREC", "COMPETENCIA", "CAMPO7", "DATA1",
                            "DATA2", "CAMPO2", "CODRECEITA", "DESC_RECEITA", "VALOR_PRINC", "VALOR2", "VALOR3",
                            "VALOR4", "VALOR_TOTAL", "CAMPO3", "CAMPO4", "CAMPO5", "CAMPO6"};
inline const char kTiposDae[] = "IIITTITTVITVVVVVTTTT";

inline std::string Lista(const char* const* nomes, size_t n, const char* prefixo) {
    std::string l = prefixo;
    for (size_t i = 0; i < n; ++i) l += std::string(i || *prefixo ? ", " : "") + nomes[i];
    return l;
}
inline std::string Marcas(size_t n) {
    std::string m = "?";
    for (size_t i = 1; i < n; ++i) m += ", ?";
    return m;
}

// A text as the writers store it: apostrophes become blanks, "#" goes.
inline std::string Limpo(std::string_view s) {
    std::string t;
    t.reserve(s.size());
    for (char c : s) {
        if (c == '#') continue;
        t += c == '\'' ? ' ' : c;
    }
    return t;
}

inline int64_t Inteiro(std::string_view v) {
    int64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        throw std::runtime_error("não é inteiro: " + std::string(v));
    return x;
}

inline int64_t Escalado(std::string_view v, int escala) {
    const size_t virgula = v.find(',');
    const std::string_view inteira = v.substr(0, virgula);
    const std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : v.substr(virgula + 1);
    if (int(fracao.size()) > -escala) throw std::runtime_error("casas demais: " + std::string(v));
    int64_t x = Inteiro(inteira);
    for (int i = 0; i < -escala; ++i) x = x * 10 + (size_t(i) < fracao.size() ? fracao[size_t(i)] - '0' : 0);
    return x;
}

inline void LigaTexto(bench::ComandoCru& c, unsigned i, const std::string& campo) {
    if (campo.empty()) c.Nulo(i);
    else c.Texto(i, Limpo(campo));
}

// One run of the yardstick into the database at `banco`; gives the rows.
inline int Trena(const std::string& banco, const QByteArray& extrato) {
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    const int64_t lote = 1;
    int rows = 0;
    {
        bench::ComandoCru contrib(c.att(), c.tra(),
                                  "INSERT INTO ZUF_CONTRIB_INSCRITO (" + Lista(kContribInscrito, 49, "") +
                                      ", CODIGOIMP) VALUES (" + Marcas(50) + ")");
        bench::ComandoCru dae(c.att(), c.tra(),
                              "INSERT INTO ZUF_DAE (" + Lista(kDae, 20, "") + ", CODIGOIMP) VALUES (" + Marcas(21) + ")");
        std::string pg = "INSERT INTO I13_AUTO_PARCETO_PGTO (ID";
        for (int k = 1; k <= 22; ++k) pg += (k < 10 ? ", CAMPO0" : ", CAMPO") + std::to_string(k);
        bench::ComandoCru pgto(c.att(), c.tra(), pg + ", CODIGOIMP) VALUES (" + Marcas(24) + ")");
        bench::ComandoCru chavePgto(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_I13_AUTO_PARCETO_PGTO");
        bench::ComandoCru naoImp(c.att(), c.tra(),
                                 "INSERT INTO ZUF_XX999_NAOIMP (CODIGO, CODIGOIMP, TEXTO, NUMLINHA) VALUES (?, ?, ?, ?)");
        bench::ComandoCru chaveNaoImp(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_ZUF_XX999_NAOIMP");
        std::string_view resto(extrato.constData(), size_t(extrato.size()));
        std::vector<std::string> campos;
        int64_t numero = 0;
        while (!resto.empty()) {
            const size_t fim = resto.find('\n');
            std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            ++numero;
            bench::SeparaVirgulas(l, campos);
            if (campos.empty()) continue;
            const std::string& codigo = campos[0];
            const auto campo = [&campos](size_t k) -> const std::string& {
                static const std::string vazio;
                return k < campos.size() ? campos[k] : vazio;
            };
            if (codigo == "2012") {
                for (unsigned k = 0; k < 49; ++k) LigaTexto(contrib, k, campo(k + 1));
                contrib.Inteiro(49, lote);
                contrib.Executa();
            } else if (codigo == "2722") {
                for (unsigned k = 0; k < 20; ++k) {
                    const std::string& v = campo(k + 1);
                    if (v.empty()) dae.Nulo(k);
                    else if (kTiposDae[k] == 'T') dae.Texto(k, Limpo(v));
                    else if (kTiposDae[k] == 'I') dae.Inteiro(k, Inteiro(v));
                    else dae.Inteiro(k, Escalado(v, dae.Escala(k)));
                }
                dae.Inteiro(20, lote);
                dae.Executa();
            } else if (codigo == "2482") {
                pgto.Inteiro(0, chavePgto.ExecutaInteiro());
                for (unsigned k = 1; k <= 22; ++k) LigaTexto(pgto, k, campo(k));
                pgto.Inteiro(23, lote);
                pgto.Executa();
            } else if (codigo == "2092" || codigo == "2732") {
                // The whole line without its double quotes, apostrophes as blanks.
                std::string texto;
                texto.reserve(l.size());
                for (char ch : l)
                    if (ch != '"') texto += ch == '\'' ? ' ' : ch;
                naoImp.Inteiro(0, chaveNaoImp.ExecutaInteiro());
                naoImp.Inteiro(1, lote);
                naoImp.Texto(2, texto);
                naoImp.Inteiro(3, numero);
                naoImp.Executa();
            } else {
                throw std::runtime_error("código sem layout na trena: " + codigo);
            }
            ++rows;
        }
    }
    c.Confirma();
    return rows;
}

}  // namespace trenazuf
