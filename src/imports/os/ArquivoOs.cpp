/*
 * Reads a text file of service-order records line by line, splits each line into fields and writes
 * the rows to database tables. LeitorArquivoOs gives the decoded lines, CodigoDaLinhaOs a line's
 * record code, and GravadorOsDoCodigo the table entry that says which field goes to which column.
 * EscreveRegistroOs converts the fields by that entry and hands the row to a sink, in memory or in
 * the database. VerificaArquivoOs goes through the same reading without writing and fills two text
 * reports. The code lists and the writer table are built once, at first use, and then shared.
 */
#include "imports/os/ArquivoOs.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TrocaCaracteres.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDate>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace {

bool brancoOuControle(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

QString texto(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// ====================================================================== lines

QStringList SeparaCamposOs(const QString& linhaOriginal, bool* aspaAberta) {
    const qsizetype nul = linhaOriginal.indexOf(QChar(u'\0'));
    const qsizetype n = nul >= 0 ? nul : linhaOriginal.size();
    if (aspaAberta) *aspaAberta = false;
    // A quote the line's end leaves open (a NUL byte's cut aside).
    const auto aberta = [&] {
        if (aspaAberta && nul < 0) *aspaAberta = true;
    };
    const char16_t* c = reinterpret_cast<const char16_t*>(linhaOriginal.constData());
    const auto branco = [](char16_t ch) { return ch >= 1 && ch <= 32; };
    QStringList campos;
    if (n > 0) campos.reserve(qsizetype(std::count(c, c + n, u',')) + 1);
    qsizetype p = 0;
    while (p < n && branco(c[p])) ++p;
    while (p < n) {
        if (c[p] == u'"') {
            // The text up to each quote is taken whole; a doubled quote
            // stands for one and the field goes on after it.
            ++p;
            const char16_t* aspa = std::find(c + p, c + n, u'"');
            qsizetype fim = aspa - c;
            // True for a closing quote followed by something else, for one at the very end of the
            // line, and when no quote was found, since fim is then n.
            if (fim + 1 >= n || c[fim + 1] != u'"') {
                // The common field: no quote inside.
                if (fim > p) campos.emplace_back(reinterpret_cast<const QChar*>(c + p), fim - p);
                else campos.emplace_back();
                if (fim >= n) aberta();
                p = fim < n ? fim + 1 : n;
            } else {
                // Trace for "a""b": p starts at 1 and fim at 2; a is added, the pair at 2 and 3
                // adds one quote, p goes to 4 and fim to 5, b is added, and the quote at 5 has no
                // twin, so the field a"b ends with p at 6.
                QString campo;
                while (true) {
                    campo.append(reinterpret_cast<const QChar*>(c + p), fim - p);
                    p = fim;
                    if (p >= n) {
                        aberta();
                        break;
                    }
                    if (p + 1 < n && c[p + 1] == u'"') {
                        campo += QLatin1Char('"');
                        p += 2;
                        fim = std::find(c + p, c + n, u'"') - c;
                        continue;
                    }
                    ++p;
                    break;
                }
                campos.push_back(std::move(campo));
            }
        } else {
            // A quote is special only as a field's first character; further on it is plain text,
            // so ab"c stays ab"c. Directly on a comma nothing is taken and the field is empty,
            // which is how 1,,2 gives three fields.
            const qsizetype inicio = p;
            while (p < n && !branco(c[p]) && c[p] != u',') ++p;
            campos.emplace_back(reinterpret_cast<const QChar*>(c + inicio), p - inicio);
        }
        while (p < n && branco(c[p])) ++p;
        if (p < n && c[p] == u',') {
            // A comma as the line's last character opens one more, empty field. When a blank
            // follows that comma the test fails, and the loop ends without the extra field.
            if (p + 1 == n) campos.emplace_back();
            ++p;
            while (p < n && branco(c[p])) ++p;
        }
    }
    return campos;
}

// Writes the fields back between braces, with quotes only around those that need them and inner
// quotes doubled. The fields x, a b and c"d give {x,"a b","c""d"}; an empty field stays bare.
QString TextoCabecalhoOs(const QStringList& campos) {
    QStringList partes;
    for (const QString& c : campos) {
        bool aspas = false;
        for (QChar ch : c)
            if (brancoOuControle(ch) || ch == QLatin1Char(',') || ch == QLatin1Char('"')) aspas = true;
        if (aspas) {
            QString d = c;
            d.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            partes << QLatin1Char('"') + d + QLatin1Char('"');
        } else {
            partes << c;
        }
    }
    return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Skips the line's first character and takes the next four: "2032",15 gives 2032. A line without
// the opening quote would lose its first digit, and a short one gives fewer than four characters.
QString CodigoDaLinhaOs(const QString& linha) { return linha.mid(1, 4); }

struct LeitorArquivoOs::Impl {
    std::optional<text::LeitorLinhas> linhas;
};

LeitorArquivoOs::LeitorArquivoOs(const QString& caminho) : d_(std::make_unique<Impl>()) {
    // The texts of a line in UTF-8 keep every character: the bytes as they are.
    d_->linhas.emplace(caminho, text::EntregaUtf8::ComoEstao);
    // A reader that failed to open is dropped at once, so that the presence of linhas is the one
    // sign of an open file; Aberto, FimDeLinha and Proxima all test it.
    if (!d_->linhas->Aberto()) d_->linhas.reset();
}

LeitorArquivoOs::~LeitorArquivoOs() = default;

bool LeitorArquivoOs::Aberto() const { return d_->linhas.has_value(); }

bool LeitorArquivoOs::FimDeLinha() const { return !d_->linhas || d_->linhas->FimDeLinha(); }

bool LeitorArquivoOs::Proxima(QString& linha) { return Proxima(linha, QByteArrayView()); }

// Gives the next line decoded, or false when there is no file or no further line. A line without
// the bytes of trecho comes back empty but with true, which spares its decoding and still counts
// it in numero_. trecho is compared with the raw bytes, before decoding, so it must be written in
// the file's own code or in plain ASCII.
bool LeitorArquivoOs::Proxima(QString& linha, QByteArrayView trecho) {
    QByteArrayView b;
    if (!d_->linhas || !d_->linhas->Proxima(b)) return false;
    ++numero_;
    // A file opening with the byte-order mark is in UTF-8 from its first line.
    if (primeiraUtf8_ == 0 && d_->linhas->Relatorio().MarcaUtf8()) primeiraUtf8_ = 1;
    nul_ = Rotinasgerais::ByteNulDaLinha(b);
    if (!nul_.isEmpty())
        nulos_ << QStringLiteral("linha %1: %2; o texto da linha depois dele não foi lido").arg(numero_).arg(nul_);
    if (!trecho.isEmpty() &&
        std::string_view(b.data(), size_t(b.size())).find(std::string_view(trecho.data(), size_t(trecho.size()))) ==
            std::string_view::npos) {
        linha.clear();
        return true;
    }
    // The reading knows a line written in UTF-8 (and the mark opening the
    // file); the others are the code page's.
    if (d_->linhas->LinhaUtf8()) {
        // primeiraUtf8_ keeps the number of the first line found in UTF-8, 0 while there is none.
        // Lines dropped by trecho return earlier and do not reach this test.
        if (primeiraUtf8_ == 0) primeiraUtf8_ = numero_;
        linha = QString::fromUtf8(b);
        return true;
    }
    bool soAscii = true;
    for (const char c : b)
        if (uchar(c) > 127) {
            soAscii = false;
            break;
        }
    // Bytes below 128 read the same in either code.
    linha = soAscii ? QString::fromLatin1(b) : text::Cp1252::decode(b.data(), b.size());
    return true;
}

// ================================================================ record codes

namespace {

// The source tables of the file, NN from 02 to 39.
const char* const kTabelasOrigem[] = {
    "tipo_acao_fiscal",          "ordem_servico",
    "ordem_servico",             "unidade",
    "vw_diretoria_inspetoria",   "feriado",
    "fator_conversao_moeda",     "cotacao",
    "sugestao_fiscal",           "servidor",
    "servidor",                  "segmento_economico_contrib",
    "atividade_economica",       "condicao_contrb",
    "contribuinte_inscrito",     "contribuinte_inscrito",
    "grupo_infracao",            "subgrupo_infracao",
    "infracao",                  "enquadramento",
    "grupo_roteiro_aud",         "roteiro_aud",
    "grupo_calculo",             "ordemservico_auditor",
    "ordemservico_auditor",      "contribuinte_ordem_servico",
    "roteiro_sugerido_ord_serv_ctb", "unidade",
    "subtipo_acao_fiscal",       "justificativa_roteiro",
    "contribuinte_inscrito",     "sugestao_fiscal",
    "unidade_federacao",         "municipio",
    "bairro",                    "grupo_localizacao",
    "localizacao",               "roteiro_cargo",
};
// The numbers 02 to 39 make 38 tables, and table NN is at index NN - 2. The assert stops the build
// when the list and the number no longer agree, which would otherwise shift titles or read past
// the end.
constexpr int kNumeroTabelas = 38;
static_assert(sizeof(kTabelasOrigem) / sizeof(kTabelasOrigem[0]) == kNumeroTabelas);

// nn is padded to two digits: 2 and 1 give 2021, 39 and 9 give 2399. An ending of 1 is a table's
// header; the codes of GravadoresOs all end in 2.
QString codigoTabela(int nn, int final) { return QStringLiteral("2%1%2").arg(nn, 2, 10, QLatin1Char('0')).arg(final); }

}  // namespace

// Holds 1000 and, for each number from 202 to 240, the endings 1, 2 and 9, so 202 gives 2021, 2022
// and 2029. It goes one table further than CodigosRegistrosOs, which ends at 2399.
const QStringList& CodigosAceitosOs() {
    static const QStringList lista = [] {
        QStringList l{QStringLiteral("1000")};
        for (int n = 202; n <= 240; ++n)
            for (int f : {1, 2, 9}) l << QString::number(n * 10 + f);
        return l;
    }();
    return lista;
}

const QStringList& CodigosRegistrosOs() {
    static const QStringList lista = [] {
        QStringList l{QStringLiteral("1000")};
        for (int nn = 2; nn <= 39; ++nn)
            for (int f : {1, 2, 9}) l << codigoTabela(nn, f);
        return l;
    }();
    return lista;
}

const QStringList& CodigosCabecalhosOs() {
    static const QStringList lista = [] {
        QStringList l;
        for (int nn = 2; nn <= 39; ++nn) l << codigoTabela(nn, 1);
        return l;
    }();
    return lista;
}

const QStringList& TitulosRegistrosOs() {
    static const QStringList lista = [] {
        QStringList l;
        for (int nn = 2; nn <= 39; ++nn)
            l << codigoTabela(nn, 1) + QStringLiteral(" - ") + QString::fromLatin1(kTabelasOrigem[nn - 2]);
        return l;
    }();
    return lista;
}

// Replaces the last digit by 1 to reach the table's header: 2032 becomes 2031 and gives 2031 -
// ordem_servico. The code 1000 becomes 1001, which is not listed, so its title is empty.
QString TituloRegistroOs(const QString& codigo) {
    const QString chave = codigo.left(3) + QLatin1Char('1');
    for (const QString& t : TitulosRegistrosOs())
        if (t.left(4) == chave) return t;
    return {};
}

bool CodigoAceitoOs(const QString& codigo) {
    static const QSet<QString> aceitos(CodigosAceitosOs().begin(), CodigosAceitosOs().end());
    return aceitos.contains(codigo);
}

// The complete import lists all table headers, any other type only the 22 below. A listed header
// does not imply a writer: 2121 and 2321 are here, but GravadoresOs has neither 2122 nor 2322.
bool CabecalhoListadoOs(ImportacaoOsTipo tipo, const QString& codigo) {
    static const QSet<QString> principais = {
        QStringLiteral("2021"), QStringLiteral("2031"), QStringLiteral("2041"), QStringLiteral("2051"),
        QStringLiteral("2111"), QStringLiteral("2121"), QStringLiteral("2151"), QStringLiteral("2161"),
        QStringLiteral("2171"), QStringLiteral("2221"), QStringLiteral("2231"), QStringLiteral("2251"),
        QStringLiteral("2261"), QStringLiteral("2271"), QStringLiteral("2281"), QStringLiteral("2291"),
        QStringLiteral("2301"), QStringLiteral("2311"), QStringLiteral("2321"), QStringLiteral("2331"),
        QStringLiteral("2341"), QStringLiteral("2351")};
    if (tipo == ImportacaoOsTipo::Completa) return CodigosCabecalhosOs().contains(codigo);
    return principais.contains(codigo);
}

// ==================================================================== writers

const std::vector<GravadorOs>& GravadoresOs() {
    // The dates of 2042 and 2072 are read as yyyy-mm-dd, as 2032's are: the
    // columns are dates and a day/month text would be read the wrong way
    // round. PERIODO_FIM of 2042 comes from field 5 when the line has one,
    // else from field 4.
    static const std::vector<GravadorOs> tabela = {
        {"2022", "AtribuiTipoAcaoFiscal", "OS_TIPO_ACAO_FISCAL", Ambas, 0,
         {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}, {"CAMPO1", 3, 'N'}, {"CAMPO2", 4, 'N'}}},
        {"2032", "AtribuiOrdemDeServico1", "OS_ORDEM_DE_SERVICO_1", Ambas, 1,
         {{"NUMERO", 1, 'N'},
          {"DATA", 2, 'D'},
          {"PERIODO_INI", 3, 'D'},
          {"PERIODO_FIM", 4, 'D'},
          {"CAMPO1", 5, 'N'},
          {"CAMPO2", 6, 'N'}}},
        {"2042", "AtribuiOrdemDeServico2", "OS_ORDEM_DE_SERVICO_2", Ambas, 1,
         {{"NUMERO", 1, 'N'}, {"CAMPO1", 2, 'N'}, {"DATA", 3, 'D'}, {"PERIODO_INI", 4, 'D'}, {"PERIODO_FIM", 5, 'D', 4}}},
        {"2052", "AtribuiUnidadeServico", "OS_UNIDADESERVICO", SoPrincipal, 0, {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}}},
        {"2072", "AtribuiDataFeriado", "OS_FERIADOS", SoCompleta, 0, {{"DATA_FERIADO", 1, 'D'}}},
        {"2102", "AtribuiSugestaoFiscal", "OS_SUGESTAO_FISCAL", SoCompleta, 0,
         {{"CODIGO", 1, 'N'}, {"MUNICIPIO", 2, 'Q'}, {"UF", 3, 'Q'}}},
        {"2112", "AtribuiServidor_1", "OS_SERVIDOR_1", Ambas, 0,
         {{"CADASTRO", 1, 'N'}, {"NOME", 2, 'T'}, {"FUNCAO", 3, 'N'}}},
        {"2132", "AtribuiSegmentoEconomico", "OS_SEGMENTO_ECONOMICO", SoCompleta, 0,
         {{"CODIGO", 1, 'N'}, {"GRUPO", 2, 'N'}, {"DESCRICAO", 3, 'T'}}},
        {"2142", "AtribuiAtividadeEconomica", "OS_ATIVIDADE_ECONOMICA", SoCompleta, 0,
         {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}}},
        {"2152", "AtribuiCondicaoContrib", "OS_CONDICAO_CONTRIB", Ambas, 0, {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}}},
        {"2162", "AtribuiContribInscrito1", "OS_CONTRIB_INSCRITO_1", Ambas, 0,
         {{"INSCRICAO", 1, 'N'},     {"CNPJ_BASE", 2, 'N'},        {"CNPJ_FILIAL", 3, 'N'}, {"CNPJ_DIG", 4, 'N'},
          {"NOME", 5, 'T'},          {"CONDICAO", 6, 'N'},         {"CODMUNICIPIO", 7, 'N'}, {"END_LOGRAD_TIPO", 8, 'T'},
          {"END_LOGRAD_NOME", 9, 'T'}, {"END_NUMERO", 10, 'T'},    {"END_BAIRRO", 11, 'T'}, {"END_CEP", 12, 'T'},
          {"END_CODIGO", 13, 'T'},   {"END_UF", 14, 'T'},          {"DDD", 15, 'T'},        {"FONES", 16, 'T'},
          {"CAMPO1", 17, 'N'},       {"CAMPO2", 18, 'T'},          {"EMAIL", 19, 'T'},      {"CAMPO3", 20, 'N'},
          {"CAMPO4", 21, 'N'}}},
        {"2172", "AtribuiContribInscrito2", "OS_CONTRIB_INSCRITO_2", Ambas, 2,
         {{"INSCRICAO", 1, 'N'},      {"NUMERO_OS", 2, 'N'},   {"CNPJ", 3, 'T'},          {"NOME", 4, 'T'},
          {"END_LOGRAD_TIPO", 5, 'T'}, {"END_LOGRAD_NOME", 6, 'T'}, {"END_NUMERO", 7, 'T'}, {"END_BAIRRO", 8, 'T'},
          {"END_CEP", 9, 'T'},        {"END_CODIGO", 10, 'T'}, {"END_UF", 11, 'T'},       {"DDD", 12, 'T'},
          {"FONES", 13, 'T'},         {"CAMPO1", 14, 'T'},     {"CAMPO2", 15, 'N'},       {"CAMPO3", 16, 'T'},
          {"CAMPO4", 17, 'T'},        {"NOME_FANTASIA", 18, 'T'}, {"CAMPO5", 19, 'N'},    {"CAMPO6", 20, 'N'},
          {"EMAIL", 21, 'T'},         {"ATIVIDADE_DESCR", 22, 'T'}, {"FAX_DDD", 23, 'T'}, {"FAX_NUMERO", 24, 'T'},
          {"END_COMPLEM", 25, 'T'},   {"CAMPO7", 26, 'T'}}},
        {"2182", "AtribuiInfracaoGrupo", "OS_INFRACAO_01_GRUPO", SoCompleta, 0,
         {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}, {"CAMPO1", 3, 'N'}}},
        {"2192", "AtribuiInfracaoSubGrupo", "OS_INFRACAO_02_SUBGRUPO", SoCompleta, 0,
         {{"COD_GRUPO", 1, 'N'}, {"COD_SUBGRUPO", 2, 'N'}, {"DESCRICAO", 3, 'T'}, {"CAMPO1", 4, 'N'}}},
        {"2222", "AtribuiGrupoRoteiroAud", "OS_ROTEIRO_GRUPO_AUD", Ambas, 0, {{"CODIGO", 1, 'T'}, {"DESCRICAO", 2, 'T'}}},
        {"2232", "AtribuiRoteiroAud", "OS_ROTEIRO_ITEM_AUD", Ambas, 0,
         {{"COD_GRUPO", 1, 'T'}, {"CODIGO", 2, 'N'}, {"DESCRICAO", 3, 'T'}}},
        {"2242", "AtribuiGrupoCalculo", "OS_GRUPO_CALCULO", SoCompleta, 0,
         {{"CODIGO", 1, 'N'},
          {"DESCRICAO", 2, 'T'},
          {"SIGLA", 3, 'T'},
          {"CAMPO1", 4, 'N'},
          {"CAMPO2", 5, 'N'},
          {"CAMPO3", 6, 'N'},
          {"CAMPO4", 7, 'N'},
          {"CAMPO5", 8, 'N'}}},
        {"2252", "AtribuiOsAuditor1", "OS_AUDITOR_1", Ambas, 1, {{"OS", 1, 'N'}, {"CADASTRO", 2, 'N'}}},
        {"2262", "AtribuiOsAuditor2", "OS_AUDITOR_2", Ambas, 1, {{"OS", 1, 'N'}, {"CADASTRO", 2, 'N'}}},
        {"2272", "ContribOs", "OS_CONTRIB_OS", Ambas, 1,
         {{"OS", 1, 'N'}, {"INSCRICAO", 2, 'N'}, {"CAMPO1", 3, 'N'}, {"CAMPO2", 4, 'N'}, {"CAMPO3", 5, 'N'}}},
        {"2282", "ContribOsRotSugerido", "OS_CONTRIB_OS_ROT_SUGERIDO", Ambas, 1,
         {{"OS", 1, 'N'},
          {"INSCRICAO", 2, 'N'},
          {"COD_GRUPO_ROTEIRO", 3, 'T'},
          {"COD_ROTEIRO", 4, 'N'},
          {"CAMPO1", 5, 'T'},
          {"CAMPO2", 6, 'N'},
          {"CAMPO3", 7, 'N'},
          {"CAMPO4", 8, 'N'}}},
        {"2292", "Unidade", "OS_UNIDADE", Ambas, 0,
         {{"CODIGO", 1, 'T'}, {"DESCRICAO", 2, 'T'}, {"CAMPO1", 3, 'N'}, {"CAMPO2", 4, 'T'}}},
        {"2302", "AcaoFiscalSubTipo", "OS_ACAOFISCAL_SUBTIPO", Ambas, 0, {{"CAMPO1", 1, 'N'}, {"CAMPO2", 2, 'N'}}},
        {"2312", "JustificativaRoteiro", "OS_JUSTIFICA_ROTEIRO", Ambas, 0, {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}}},
        {"2332", "AtribuiSugestaoFiscal", "OS_SUGESTAO_FISCAL", SoPrincipal, 0,
         {{"CODIGO", 1, 'N'}, {"MUNICIPIO", 2, 'Q'}, {"UF", 3, 'Q'}}},
        {"2342", "UnidadeFederacao", "OS_UF", Ambas, 0, {{"SIGLA", 1, 'T'}, {"NOME", 2, 'T'}, {"CAPITAL", 3, 'T'}}},
        {"2352", "Municipios", "OS_MUNICIPIOS", Ambas, 0, {{"SIGLA_UF", 1, 'T'}, {"CODIGO", 2, 'N'}, {"NOME", 3, 'T'}}},
        {"2362", "Bairros", "OS_BAIRROS", SoCompleta, 0,
         {{"CAMPO1", 1, 'N'}, {"NOME", 2, 'T'}, {"SIGLA_UF", 3, 'T'}, {"CODIGO_MUNIC", 4, 'N'}}},
        {"2372", "GrupoLocalizacao", "OS_LOCALIZACAO_GRUPOS", SoCompleta, 0,
         {{"CODIGO", 1, 'N'}, {"DESCRICAO", 2, 'T'}}},
        {"2382", "ItemLocalizacao", "OS_LOCALIZACAO_ITENS", SoCompleta, 0,
         {{"COD_GRUPO", 1, 'N'}, {"CODIGO", 2, 'N'}, {"DESCRICAO", 3, 'T'}}},
        {"2392", "RoteiroCargo", "OS_ROTEIRO_CARGOS", SoCompleta, 0,
         {{"ROTEIRO", 1, 'T'}, {"CAMPO1", 2, 'N'}, {"CARGO", 3, 'N'}}},
    };
    // GravadorOsDoCodigo and SinkBancoOs keep the addresses of these entries, so the vector has to
    // stay static and unchanged once built.
    return tabela;
}

// Finds the writer by code and import: 2072 gives its entry for the complete import and null for
// the principal one. Null also answers a code without a writer, so the result must be tested.
const GravadorOs* GravadorOsDoCodigo(const QString& codigo, ImportacaoOsTipo tipo) {
    // The first writer of each code for each import, as the table lists them.
    static const auto porCodigo = [] {
        std::array<QHash<QString, const GravadorOs*>, 2> m;
        for (const GravadorOs& g : GravadoresOs())
            for (int k = 0; k < 2; ++k)
                if ((g.importacoes & (k == 0 ? SoPrincipal : SoCompleta)) && !m[k].contains(QLatin1String(g.codigo)))
                    m[k].insert(QString::fromLatin1(g.codigo), &g);
        return m;
    }();
    return porCodigo[tipo == ImportacaoOsTipo::Principal ? 0 : 1].value(codigo, nullptr);
}

// Method names are not unique: AtribuiSugestaoFiscal stands at both 2102 and 2332, and the search
// gives the first, 2102. Look up by code when the import matters.
const GravadorOs* GravadorOsDoMetodo(const QString& metodo) {
    for (const GravadorOs& g : GravadoresOs())
        if (metodo == QLatin1String(g.metodo)) return &g;
    return nullptr;
}

namespace {

// SqlValor's literal (sign, digits, at most one point) as an exact number.
fb::Value numeroDoLiteral(const QString& literal, const QString& campo) {
    // Trace for -0012.50: the sign is taken off, the digits 0012 and 50 are joined to 001250, the
    // zeros in front go, and 1250 with scale -2 and the sign gives -12.50, with no floating point
    // on the way.
    QStringView v(literal);
    bool negativo = false;
    if (v.startsWith(QLatin1Char('-')) || v.startsWith(QLatin1Char('+'))) {
        negativo = v.front() == QLatin1Char('-');
        v = v.mid(1);
    }
    const qsizetype ponto = v.indexOf(QLatin1Char('.'));
    const QStringView fracao = ponto >= 0 ? v.mid(ponto + 1) : QStringView();
    QString digitos = (ponto >= 0 ? v.first(ponto) : v).toString() + fracao.toString();
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0')) digitos.remove(0, 1);
    // Any 18 digits fit in int64_t, whose limit has 19. The decimals are tested on their own,
    // because 0. followed by 20 zeros and a 1 is left with one digit but would need a scale of
    // -21.
    if (digitos.size() > 18 || fracao.size() > 18)
        throw ErroArquivoOs(QStringLiteral("o valor '") + campo + QStringLiteral("' excede o limite numérico"));
    const int64_t valor = digitos.isEmpty() ? 0 : digitos.toLongLong();
    return fb::Value(fb::Decimal{negativo ? -valor : valor, -int(fracao.size())});
}

}  // namespace

namespace {

// Only the ASCII digits; QChar::isDigit would also accept those of other scripts, which the
// arithmetic with '0' would turn into wrong numbers.
bool digitoOs(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The value of the fields most lines hold, in the form the conversion's rule
// leaves as it stands: digits alone (N), a text with nothing to trim, remove
// or replace (T), a date yyyy-mm-dd of a real day (D). Gives false for any
// other field, which then takes the rule's whole path.
bool valorDireto(char conversao, const QString& campo, fb::Value& valor) {
    const qsizetype n = campo.size();
    // An empty field is NULL, except for Q, where it stays an empty text that ValorCampoOs makes
    // into a value.
    if (n == 0) {
        if (conversao == 'Q') return false;
        valor = fb::Value();
        return true;
    }
    const QChar* c = campo.constData();
    switch (conversao) {
    case 'N': {
        // Zeros in front do not count towards the 18 digits that keep v from overflowing: 000123
        // leaves i at 3 and gives 123. The loop stops before the last character so that 000 still
        // has a digit to read.
        qsizetype i = 0;
        while (i < n - 1 && c[i] == QLatin1Char('0')) ++i;
        if (n - i > 18) return false;
        int64_t v = 0;
        for (qsizetype k = i; k < n; ++k) {
            if (!digitoOs(c[k])) return false;
            v = v * 10 + (c[k].unicode() - '0');
        }
        for (qsizetype k = 0; k < i; ++k)
            if (!digitoOs(c[k])) return false;
        valor = fb::Value(fb::Decimal{v, 0});
        return true;
    }
    case 'T': {
        if (c[0].unicode() <= 32 || c[n - 1].unicode() <= 32) return false;
        for (qsizetype k = 0; k < n; ++k)
            if (c[k] == QLatin1Char('#') || c[k] == QLatin1Char('\'')) return false;
        if (campo == QLatin1String("NULL")) return false;
        valor = fb::Value(campo);
        return true;
    }
    case 'D': {
        // The places are fixed: year at 0, month at 5, day at 8. 2009-02-30 has the form but is no
        // real day, so the answer is false and the whole path decides.
        if (n != 10 || c[4] != QLatin1Char('-') || c[7] != QLatin1Char('-')) return false;
        int partes[3] = {0, 0, 0};
        const int inicio[3] = {0, 5, 8}, tamanho[3] = {4, 2, 2};
        for (int p = 0; p < 3; ++p)
            for (int k = inicio[p]; k < inicio[p] + tamanho[p]; ++k) {
                if (!digitoOs(c[k])) return false;
                partes[p] = partes[p] * 10 + (c[k].unicode() - '0');
            }
        const QDate d(partes[0], partes[1], partes[2]);
        if (!d.isValid()) return false;
        valor = fb::Value(d);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

// Gives the value to bind for one field, first by the short way of valorDireto, then by the rule
// itself. The two must agree, since a field valorDireto accepts does not reach the rule. Errors of
// Rotinasgerais leave as ErroArquivoOs, the type EscreveRegistroOs catches to add the field's
// number and column.
fb::Value ValorCampoOs(char conversao, const QString& campo) {
    if (fb::Value v; valorDireto(conversao, campo, v)) return v;
    try {
        switch (conversao) {
        case 'N': {
            const QString lit = Rotinasgerais::SqlValor(campo);
            if (lit == QStringLiteral("NULL")) return {};
            return numeroDoLiteral(lit, campo);
        }
        case 'T': {
            const QString lit = Rotinasgerais::SqlTextoSemApostrofo(campo);
            if (lit == QStringLiteral("NULL")) return {};
            // The literal comes in quotes, while a bound value is the bare text: the first and
            // last characters are cut off.
            return fb::Value(lit.mid(1, lit.size() - 2));
        }
        case 'D': {
            const QString t = Rotinasgerais::TextoSemCerquilhaOuNull(Rotinasgerais::Trim(campo));
            if (t == QStringLiteral("NULL")) return {};
            Rotinasgerais::ConverteDataAccessParaFirebird(t);  // the form: groups of digits joined by hyphens
            const QStringList p = t.split(QLatin1Char('-'));
            // Anything but three parts leaves d invalid. The year needs its four digits as well:
            // 09-02-03 would otherwise pass as the year 9.
            const QDate d = p.size() == 3 ? QDate(p[0].toInt(), p[1].toInt(), p[2].toInt()) : QDate();
            if (!d.isValid() || p[0].size() != 4)
                throw ErroArquivoOs(QStringLiteral("erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> "
                                                   "formato de data ") +
                                    t + QStringLiteral(" não pode ser convertido para formato firebird"));
            return fb::Value(d);
        }
        case 'Q':
            return fb::Value(campo);
        default:
            throw ErroArquivoOs(QStringLiteral("conversão desconhecida: ") + QLatin1Char(conversao));
        }
    } catch (const Rotinasgerais::Erro& e) {
        throw ErroArquivoOs(e.message());
    }
}

// Gives the conversions as SQL text instead of a value, for TextoComandoOs. For Q the apostrophe
// is doubled, so D'OESTE becomes 'D''OESTE'. An unknown conversion gives NULL here, where
// ValorCampoOs throws for a field with text.
QString LiteralCampoOs(char conversao, const QString& campo) {
    switch (conversao) {
    case 'N':
        return Rotinasgerais::SqlValor(campo);
    case 'T':
        return Rotinasgerais::SqlTextoSemApostrofo(campo);
    case 'D':
        return Rotinasgerais::SqlDataAccess(campo);
    case 'Q': {
        QString d = campo;
        d.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + d + QLatin1Char('\'');
    }
    default:
        return QStringLiteral("NULL");
    }
}

namespace {

// The item of the line a column reads: its own field, or the one it falls
// back on when the line ends first; -1 when the line has neither.
int campoDaColuna(const ColunaOs& c, const QStringList& campos) {
    // PERIODO_FIM of 2042 reads field 5, or else 4. Item 0 is the record's code, so a line with
    // items 0 to 5 gives 5, one ending at 4 gives 4, and a shorter one gives -1. For the same
    // reason a campoAlternativo of 0 can mean none.
    if (c.campo < campos.size()) return c.campo;
    if (c.campoAlternativo > 0 && c.campoAlternativo < campos.size()) return c.campoAlternativo;
    return -1;
}

}  // namespace

// Writes the row as INSERT text even for a bad line: a missing field appears as campo 5 ausente in
// angle brackets, and one that cannot be converted as its own text in such brackets. The result is
// therefore not always SQL that runs; SinkBancoOs builds its own statement with markers.
QString TextoComandoOs(const GravadorOs& g, const QStringList& campos, qint64 codigoImportacao) {
    QStringList nomes{QStringLiteral("CODIGOIMP")};
    QStringList valores{QString::number(codigoImportacao)};
    for (const ColunaOs& c : g.colunas) {
        nomes << QString::fromLatin1(c.coluna);
        const int i = campoDaColuna(c, campos);
        if (i < 0) {
            valores << QStringLiteral("<campo %1 ausente>").arg(c.campo);
            continue;
        }
        try {
            valores << LiteralCampoOs(c.conversao, campos.at(i));
        } catch (const std::exception&) {
            valores << QStringLiteral("<") + text::Cita(campos.at(i)) + QStringLiteral(">");
        }
    }
    return QStringLiteral("INSERT INTO ") + QString::fromLatin1(g.tabela) + QStringLiteral("\n(") + nomes.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES ( ") + valores.join(QStringLiteral(", ")) + QStringLiteral(");");
}

void SinkMemoriaOs::Grava(const GravadorOs& g, const std::vector<fb::Value>& valores) {
    linhas.push_back({QString::fromLatin1(g.tabela), valores});
}

SinkBancoOs::SinkBancoOs(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

SinkBancoOs::~SinkBancoOs() = default;

// Runs the INSERT of a table, built at its first row and reused for later ones. porGravador_ is
// the quick way, by the entry's address; comandos_ goes by table name, so that 2102 and 2332,
// which both write OS_SUGESTAO_FISCAL, share one command. Entries that share a table must
// therefore list the same columns in the same order.
void SinkBancoOs::Grava(const GravadorOs& g, const std::vector<fb::Value>& valores) {
    if (const auto pronto = porGravador_.find(&g); pronto != porGravador_.end()) return pronto->second->Execute(valores);
    const QString tabela = QString::fromLatin1(g.tabela);
    auto it = comandos_.find(tabela);
    if (it == comandos_.end()) {
        QStringList nomes{QStringLiteral("CODIGOIMP")};
        QStringList marcas{QStringLiteral("?")};
        // The markers follow the order in which EscreveRegistroOs fills valores: CODIGOIMP, then
        // the columns. OS_AUDITOR_1 gets (CODIGOIMP, OS, CADASTRO) and three markers.
        for (const ColunaOs& c : g.colunas) {
            nomes << QString::fromLatin1(c.coluna);
            marcas << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        it = comandos_.insert(tabela, std::make_shared<fb::BoundCommand>(db_, tr_, sql));
    }
    // A bare pointer: the command is held by comandos_, so removing it there would leave this one
    // dangling.
    porGravador_[&g] = it.value().get();
    it.value()->Execute(valores);
}

// Turns one record into a row and gives it to the sink. True means written, false that the
// record's order was already imported and is skipped; failed conversions and sink errors are
// thrown as ErroArquivoOs. avisos and trocas may be null and are filled only after the sink has
// taken the row, so a refused row leaves no notes.
bool EscreveRegistroOs(const GravadorOs& g, const QStringList& campos, qint64 codigoImportacao,
                       const QSet<QString>& jaImportadas, SinkRegistrosOs& sink, QStringList* avisos,
                       Rotinasgerais::TrocasCaracteres* trocas, const QString& onde) {
    const auto prefixo = [&g] {
        return QStringLiteral("erro em TFrImportaOs::") + QString::fromLatin1(g.metodo) + QStringLiteral(" --> ");
    };
    // campoSalto is the field with the order's number, 0 when the record is not tested: 2252 tests
    // field 1 and 2172 field 2. The comparison is by text, so 0015 does not match 15.
    if (g.campoSalto > 0) {
        if (g.campoSalto >= campos.size())
            throw ErroArquivoOs(prefixo() + QStringLiteral("registro com %1 campos: falta o campo %2").arg(campos.size()).arg(g.campoSalto),
                                g.campoSalto);
        if (jaImportadas.contains(campos.at(g.campoSalto))) return false;
    }
    std::vector<fb::Value> valores;
    valores.reserve(g.colunas.size() + 1);
    valores.emplace_back(fb::Value::Storage(int64_t(codigoImportacao)));
    QStringList notas;
    // The texts changed for the store, noted only once the row is in.
    Rotinasgerais::TrocasCaracteres trocadas;
    for (const ColunaOs& c : g.colunas) {
        const int i = campoDaColuna(c, campos);
        if (i < 0)
            throw ErroArquivoOs(prefixo() + QStringLiteral("registro com %1 campos: falta o campo %2 (%3)")
                                              .arg(campos.size())
                                              .arg(c.campo)
                                              .arg(QString::fromLatin1(c.coluna)),
                                c.campo);
        if (i != c.campo)
            notas << QStringLiteral("%1 lido do campo %2: a linha não tem o campo %3")
                         .arg(QString::fromLatin1(c.coluna))
                         .arg(i)
                         .arg(c.campo);
        try {
            valores.push_back(ValorCampoOs(c.conversao, campos.at(i)));
            fb::Value& v = valores.back();
            // Only texts can hold characters outside the code page, so numbers and dates are left
            // alone. With trocas null the text goes on unchanged.
            if (trocas && (c.conversao == 'T' || c.conversao == 'Q') && !v.isNull() &&
                !text::Cp1252::canEncode(v.toString()))
                v = fb::Value(trocadas.Troca(v.toString(), onde, QString::fromLatin1(c.coluna)));
        } catch (const ErroArquivoOs& e) {
            throw ErroArquivoOs(prefixo() + QStringLiteral("campo %1 (%2): ").arg(i).arg(QString::fromLatin1(c.coluna)) +
                                    e.message(),
                                i);
        }
    }
    try {
        sink.Grava(g, valores);
    } catch (const std::exception& e) {
        ErroArquivoOs erro(prefixo() + texto(e));
        if (const auto* f = dynamic_cast<const fb::Error*>(&e)) erro.CodigoBanco = f->gdsCode();
        throw erro;
    }
    if (avisos) *avisos << notas;
    // The characters alone, given again, are noted as they were met.
    if (trocas)
        for (const Rotinasgerais::TrocasCaracteres::Troca_& t : trocadas.Trocas())
            trocas->Troca(t.caracteres, t.onde, t.campo);
    return true;
}

// ================================================================ examination

namespace {

const QString& campoOuFalha(const QStringList& campos, int i) {
    if (i >= campos.size())
        throw ErroArquivoOs(QStringLiteral("índice de lista fora dos limites (%1)").arg(i));
    return campos.at(i);
}

}  // namespace

// Examines the file without writing to the database. An empty answer means success, any other is
// the error's text. The lists are cleared only once the file is open, so the earlier refusals
// leave them as they were.
QString VerificaArquivoOs(const QString& caminho, QStringList& resumo, QStringList& detalhe) {
    if (caminho.isEmpty()) return QStringLiteral("variável nome do arquivo está vazia");
    if (!Rotinasgerais::ExisteArquivo(caminho))
        return QStringLiteral("arquivo [") + caminho + QStringLiteral("] não encontrado");
    LeitorArquivoOs leitor(caminho);
    if (!leitor.Aberto()) return QStringLiteral("arquivo [") + caminho + QStringLiteral("] não pode ser aberto");
    resumo.clear();
    detalhe.clear();
    static const QStringList interesse =
        QStringLiteral("1000 2032 2042 2112 2122 2162 2172 2252 2262 2272 2282 2322 2332").split(QLatin1Char(' '));
    int lidos = 0;
    int captados = 0;
    QString anterior;
    QString linha;
    const QString quatro(4, QLatin1Char(' '));
    while (leitor.Proxima(linha)) {
        ++lidos;
        const QString codigo = CodigoDaLinhaOs(linha);
        if (!interesse.contains(codigo)) continue;
        try {
            const QStringList campos = SeparaCamposOs(linha);
            // A title goes out when the code differs from that of the last captured line. Only
            // captured lines set anterior, so lines of codes outside interesse between two of 2032
            // do not repeat it.
            if (codigo != anterior) {
                detalhe << QString() << TituloRegistroOs(codigo);
                if (codigo == QStringLiteral("1000")) {
                    resumo << quatro + QStringLiteral("DADOS DO ARQUIVO:")
                           << quatro + QStringLiteral("CODIGO DO REGISTRO: ") + campoOuFalha(campos, 0)
                           << quatro + QStringLiteral("VERSAO 1: ") + campoOuFalha(campos, 1)
                           << quatro + QStringLiteral("VERSÃO 2: ") + campoOuFalha(campos, 2)
                           << quatro + QStringLiteral("DATA E HORA: ") + campoOuFalha(campos, 3)
                           << quatro + QStringLiteral("QUANTIDADE: ") + campoOuFalha(campos, 4) << QString();
                } else if (codigo == QStringLiteral("2032") || codigo == QStringLiteral("2172")) {
                    resumo << QString() << TituloRegistroOs(codigo);
                }
            }
            // lidos already includes this line, captados does not yet: the first captured line
            // shows 0.
            detalhe << Rotinasgerais::IntComZeros(lidos, 6) + QLatin1Char(' ') + Rotinasgerais::IntComZeros(captados, 4) +
                           QStringLiteral(" - ") + codigo + QStringLiteral(" -> ") + linha;
            // Fields taken one after the other: a short record fails on its
            // first missing field.
            const auto campo = [&campos](int i) { return campoOuFalha(campos, i); };
            if (codigo == QStringLiteral("2032")) {
                QStringList partes;
                partes << campo(1);
                for (int i = 2; i <= 4; ++i) partes << Geralbrevanton::DataAccessParaSql(campo(i));
                partes << campo(5) << campo(6);
                resumo << partes.mid(0, 4).join(QStringLiteral("  ")) + QStringLiteral("   ") +
                              partes.mid(4).join(QStringLiteral("  "));
            } else if (codigo == QStringLiteral("2172")) {
                // The order shown is fields 2, 3, 1 and 4, which the writer table calls NUMERO_OS,
                // CNPJ, INSCRICAO and NOME.
                QStringList partes;
                partes << campo(2);
                partes << Rotinasgerais::FormataCnpj(campo(3));
                partes << Geralbrevanton::FormataNumero9Pontos(campo(1));
                partes << campo(4);
                resumo << partes.join(QStringLiteral("  "));
            }
        } catch (const std::exception& e) {
            // The first bad line ends the examination. resumo and detalhe keep what was gathered
            // so far, without the two totals that a full reading adds at the end.
            return QStringLiteral("erro em TFrImportaOs::VerificaDadosArquivoOs registro [") + text::Cita(linha) +
                   QStringLiteral("] --> ") + texto(e);
        }
        ++captados;
        anterior = codigo;
    }
    detalhe << QString::number(lidos) + QStringLiteral(" registros lidos")
            << QString::number(captados) + QStringLiteral(" registros captados");
    return {};
}
