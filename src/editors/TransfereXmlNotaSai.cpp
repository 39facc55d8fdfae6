// The transfer of imported NF-e output notes (see the header for the rules).

#include "editors/TransfereXmlNotaSai.h"

#include "editors/LeituraAdiantada.h"
#include "editors/ParteExterior.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/audit/TotaisCaixa.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "text/Cp1252.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

using namespace Geralbrevanton;

namespace {

QString T(const char* nome) { return QLatin1String(nome); }

// A failure of the note in hand, with the text the user reads.
[[noreturn]] void Recusa(const QString& texto) { throw Rotinasgerais::Erro(texto); }

// A whole number the store keeps as text (model, number, key): digits only,
// blanks at both ends aside; none for any other text.
std::optional<qint64> NumeroDoTexto(const QString& texto) {
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty();
    for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 128;
    const qint64 n = ok ? t.toLongLong(&ok) : 0;
    if (!ok) return std::nullopt;
    return n;
}

// The same, refusing the note when the text holds none.
qint64 Inteiro(const QString& texto, const QString& nome) {
    const std::optional<qint64> n = NumeroDoTexto(texto);
    if (!n) Recusa(nome + QStringLiteral(" não é um número: '") + texto + QLatin1Char('\''));
    return *n;
}

fb::Value TextoOuNulo(const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(t); }

fb::Value Chave(qint64 n) { return fb::Value(int64_t(n)); }

// A value for a number column, whose statement takes exact numbers: the
// store's numbers as they are, a text read as a number at the column's scale
// (empty: NULL), a floating value through its text.
fb::Value Numero(const fb::Value& v, int escala) {
    const fb::Value::Storage& s = v.storage();
    if (const QString* t = std::get_if<QString>(&s)) {
        if (t->trimmed().isEmpty()) return fb::Value();
        return fb::Value(v.toDecimal(escala));
    }
    if (std::holds_alternative<double>(s)) return fb::Value(v.toDecimal(escala));
    return v;
}

fb::Value Data(const QDate& d) { return d.isValid() ? fb::Value(d) : fb::Value(); }

// A text the store gives as a text or as a number, as the audit's text
// column takes it: an empty text is NULL.
fb::Value TextoOuNulo(const fb::Value& v) {
    const QString* t = std::get_if<QString>(&v.storage());
    return t && t->isEmpty() ? fb::Value() : v;
}

// A statement of the run, prepared on the audit connection the first time
// the run needs it and bound for every row after that.
class Comando {
public:
    Comando(fb::Database& db, fb::Transaction& tr, QString sql) : db_(db), tr_(tr), sql_(std::move(sql)) {}
    fb::BoundCommand* operator->() {
        if (!c_) c_ = std::make_unique<fb::BoundCommand>(db_, tr_, sql_);
        return c_.get();
    }

private:
    fb::Database& db_;
    fb::Transaction& tr_;
    QString sql_;
    std::unique_ptr<fb::BoundCommand> c_;
};

// The ICMS of an item as one of its ICMS groups gives it: the CST, the base,
// rate and value of the ICMS and the base and value of the retained ICMS.
struct IcmsXml {
    fb::Value cst, picms, vbc, vicms, vbcst, vicmsst;
};
// An item of a note as the store keeps it, with one of its ICMS groups; the
// items of the listed notes of one range of note keys are read together.
struct ItemXml {
    QString xprod, ucom, ncm;
    qint64 nitem = 0, codigo = 0;
    fb::Value nitemValor, cfop, qcom, vuncom, vprod, voutro;
    IcmsXml icms;
};
struct Faixa {
    qint64 primeira = 0, ultima = 0;
};
using ItensPorNota = QHash<qint64, std::vector<ItemXml>>;

// The reading of a range's items from the store, on the connection its
// statements were made on. The store lives in the audit file; the run writes
// none of its tables, so any connection to the file reads the same rows.
class LeitorFaixas {
public:
    LeitorFaixas(fb::Database& db, fb::Transaction& tr)
        // Each row handed over as it is fetched (the item columns of the
        // store's item view: the item's own, then the CST of its ICMS group).
        : itens_(db, tr,
                 QStringLiteral("SELECT CODIGONFE, CODIGO, NITEM, XPROD, UCOM, NCM, QCOM, VUNCOM, VPROD, VOUTRO, CFOP "
                                "FROM ") +
                     T(TabXml::X111_PROD) + QStringLiteral(" WHERE CODIGONFE BETWEEN ? AND ?")),
          // The ICMS groups of a run of item keys, by the index of their item
          // key: one range read instead of one look-up per item.
          icms_(db, tr,
                QStringLiteral("SELECT CODIGOITEM, CST, PICMS, VBC, VICMS, VBCST, VICMSST FROM ") +
                    T(TabXml::X150_DET_ICMS) +
                    QStringLiteral(" WHERE CODIGOITEM BETWEEN ? AND ?")) {}

    // The items of the range's listed notes (faixaDe: the listed notes' keys),
    // each note's in the order of their numbers.
    ItensPorNota Le(const Faixa& f, const QHash<qint64, int>& faixaDe) {
        ItensPorNota itensDe;
        // The columns in the order of the statement.
        enum { kNota, kCodigo, kNitem, kXprod, kUcom, kNcm, kQcom, kVuncom, kVprod, kVoutro, kCfop };
        std::optional<qint64> ultimaNota;
        std::vector<ItemXml>* daNota = nullptr;
        itens_->EachRow({Chave(f.primeira), Chave(f.ultima)}, [&](const std::vector<fb::Value>& r) {
            const qint64 nota = r[kNota].toInt64();
            // A note's rows come together: its place is looked up once.
            if (nota != ultimaNota) {
                ultimaNota = nota;
                daNota = faixaDe.contains(nota) ? &itensDe[nota] : nullptr;
            }
            if (!daNota) return;
            ItemXml& i = daNota->emplace_back();
            i.codigo = r[kCodigo].toInt64();
            i.nitem = r[kNitem].toInt64();  // NULL: 0, first
            i.nitemValor = r[kNitem];
            i.xprod = r[kXprod].toString();
            i.ucom = r[kUcom].toString();
            i.ncm = r[kNcm].toString();
            i.cfop = r[kCfop];
            i.qcom = r[kQcom];
            i.vuncom = r[kVuncom];
            i.vprod = r[kVprod];
            i.voutro = r[kVoutro];
        });
        IcmsDosItens(itensDe);
        // Stably: the rows of an item of two groups keep the order of its
        // groups. A note whose items came in order is left as it is.
        const auto porNumero = [](const ItemXml& a, const ItemXml& b) {
            return std::pair{a.nitem, a.codigo} < std::pair{b.nitem, b.codigo};
        };
        for (auto& v : itensDe)
            if (!std::is_sorted(v.begin(), v.end(), porNumero)) std::stable_sort(v.begin(), v.end(), porNumero);
        return itensDe;
    }

private:
    // Each item read once for every ICMS group of its key (its CST and
    // amounts), as the item view joins them: without a group, once with no
    // ICMS; with two, twice.
    void IcmsDosItens(ItensPorNota& itensDe) {
        std::vector<qint64> chaves;
        for (const auto& v : std::as_const(itensDe))
            for (const ItemXml& i : v) chaves.push_back(i.codigo);
        if (chaves.empty()) return;
        std::sort(chaves.begin(), chaves.end());
        chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
        // Keys close together are read in one range, the few rows of other
        // items between them passed over; a wider gap starts a new range.
        constexpr qint64 kFolga = 16;
        // Each group's item key and ICMS, in the order they were read.
        std::vector<std::pair<qint64, IcmsXml>> csts;
        enum { kItem, kCst, kPicms, kVbc, kVicms, kVbcst, kVicmsst };
        for (size_t ini = 0; ini < chaves.size();) {
            size_t fim = ini;
            while (fim + 1 < chaves.size() && chaves[fim + 1] - chaves[fim] <= kFolga) ++fim;
            // A group of an item not listed here is never asked for.
            icms_->EachRow({Chave(chaves[ini]), Chave(chaves[fim])},
                           [&](const std::vector<fb::Value>& r) {
                               csts.emplace_back(r[kItem].toInt64(), IcmsXml{r[kCst], r[kPicms], r[kVbc], r[kVicms],
                                                                             r[kVbcst], r[kVicmsst]});
                           });
            ini = fim + 1;
        }
        // By item key; the groups of one item stay in the order read.
        const auto porItem = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(csts.begin(), csts.end(), porItem)) std::stable_sort(csts.begin(), csts.end(), porItem);
        const auto grupos = [&csts, &porItem](qint64 item) {
            return std::equal_range(csts.cbegin(), csts.cend(), std::pair<qint64, IcmsXml>{item, {}}, porItem);
        };
        for (auto& v : itensDe) {
            // An item of one group takes its ICMS in place; the note's list is
            // built again only when an item has more.
            bool repete = false;
            for (ItemXml& i : v) {
                const auto [de, ate] = grupos(i.codigo);
                if (ate - de > 1)
                    repete = true;
                else if (de != ate)
                    i.icms = de->second;
            }
            if (!repete) continue;
            std::vector<ItemXml> comIcms;
            comIcms.reserve(v.size());
            for (ItemXml& i : v) {
                const auto [de, ate] = grupos(i.codigo);
                if (ate - de <= 1) {
                    comIcms.push_back(std::move(i));
                    continue;
                }
                for (auto k = de; k + 1 != ate; ++k) {
                    comIcms.push_back(i);
                    comIcms.back().icms = k->second;
                }
                i.icms = (ate - 1)->second;
                comIcms.push_back(std::move(i));
            }
            v = std::move(comIcms);
        }
    }

    Comando itens_, icms_;
};

// The folding of each byte: the register's collation holds a letter of
// either case and its accented forms equal, and a few signs equal to a
// letter or a digit; every other byte is only itself.
const std::array<unsigned char, 256>& Dobras() {
    static const std::array<unsigned char, 256> tabela = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[size_t(b)] = static_cast<unsigned char>(b);
        for (int b = 'a'; b <= 'z'; ++b) t[size_t(b)] = static_cast<unsigned char>(b - 'a' + 'A');
        const std::pair<char, std::initializer_list<int>> classes[] = {
            {'1', {0xB9, 0xBC, 0xBD}},
            {'2', {0xB2}},
            {'3', {0xB3, 0xBE}},
            {'A', {0xAA, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6}},
            {'C', {0xC7, 0xE7}},
            {'D', {0xD0, 0xF0}},
            {'E', {0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}},
            {'I', {0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}},
            {'N', {0xD1, 0xF1}},
            {'O', {0xB0, 0xBA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}},
            {'S', {0xDF}},
            {'T', {0xDE, 0xFE}},
            {'U', {0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}},
            {'Y', {0xDD, 0xFD, 0xFF}},
        };
        for (const auto& [base, bytes] : classes)
            for (int b : bytes) t[size_t(b)] = static_cast<unsigned char>(base);
        return t;
    }();
    return tabela;
}

// The key of a product in the folded register: description and unit folded
// (no unit as an empty one: a key that meets more rows only costs a
// look-up).
QByteArray ChaveDobrada(const QByteArray& descricao, const QByteArray& unidade) {
    return DobraTextoDoCadastro(descricao) + '\0' + DobraTextoDoCadastro(unidade);
}

}  // namespace

QByteArray DobraTextoDoCadastro(const QByteArray& win1252) {
    const std::array<unsigned char, 256>& t = Dobras();
    qsizetype n = win1252.size();
    while (n > 0 && win1252[n - 1] == ' ') --n;
    QByteArray r(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) r[i] = char(t[static_cast<unsigned char>(win1252[i])]);
    return r;
}

// One row of the list, read once before the first note is written: the
// columns the run uses, as the list gives them.
struct TransfereXmlNotaSai::NotaListada {
    fb::Value codigoNfe, codImportacao, tpnf, demi, mod, nnf, totVnf, natop, id;
    // The note's ICMS totals (its ICMSTot group): bases and values of the
    // ICMS and of the retained ICMS, and the products' value.
    fb::Value totVbc, totVicms, totVbcst, totVst, totVprod;
    // Of each party its note key (NULL: the note has no such group), CNPJ and
    // CPF.
    struct Parte {
        fb::Value nota, cnpj, cpf;
    } emitente, destinatario;
};

namespace {

// A listed note from its columns' values, `valor` giving the value of a
// column of the list; the columns in the order of NotaListada.
template <class Valor>
TransfereXmlNotaSai::NotaListada Nota(const Valor& valor, const std::vector<int>& c) {
    return {valor(c[0]),  valor(c[1]),  valor(c[2]),  valor(c[3]),  valor(c[4]),  valor(c[5]),  valor(c[6]),
            valor(c[7]),  valor(c[8]),  valor(c[9]),  valor(c[10]), valor(c[11]), valor(c[12]), valor(c[13]),
            {valor(c[14]), valor(c[15]), valor(c[16])},
            {valor(c[17]), valor(c[18]), valor(c[19])}};
}

}  // namespace

// The run's statements, each prepared once on the audit connection and bound
// for every row; the writes and the look-ups take their values straight in
// their columns' types.
struct TransfereXmlNotaSai::Comandos {
    static QString Gerador(const QString& tabela) { return Rotinasfirebird::NomeGenerator(tabela); }
    // The columns of a party; idEstrangeiro is the recipient's alone.
    static QString ColunasParte(const char* idEstrangeiro) {
        return QStringLiteral("SELECT CODIGONFE, CNPJ, CPF, XNOME, XFANT, XLGR, NRO, XCPL, XBAIRRO, XMUN, UF, CEP, IE, CPAIS, "
                              "XPAIS, ") +
               QLatin1String(idEstrangeiro) + QStringLiteral(" FROM ");
    }

    Comandos(fb::Database& db, fb::Transaction& tr)
        : insEmitente(db, tr,
                      QStringLiteral("INSERT INTO ") + AUD_04_EMIT_DESTIN +
                          QStringLiteral(" ( CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
                                         "END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF ) VALUES ( "
                                         "?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ? )")),
          insNota(db, tr,
                  QStringLiteral("INSERT INTO ") + AUD_SAI000_NOTAS +
                      QStringLiteral(" ( CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, NUMEROINI, "
                                     "DESTINATARIO, VLRTOTNOTA, IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE, "
                                     "TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, TOTPRODUTOS ) "
                                     "VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )")),
          insProduto(db, tr,
                     QStringLiteral("INSERT INTO ") + AUD_11_CADPROD +
                         QStringLiteral(" ( CODIGO, DESCRICAO, UNIDADE, NCM ) VALUES ( ?, ?, ?, ? )")),
          insTributacao(db, tr,
                        QStringLiteral("INSERT INTO ") + AUD_11_CADPRODTRIB +
                            QStringLiteral(" ( CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, "
                                           "COD_CATEGORIA, NCM, COD_SUBGRUPO ) VALUES ( ?, ?, ?, ?, 0, ?, NULL, NULL, ?, "
                                           "NULL )")),
          insItem(db, tr,
                  QStringLiteral("INSERT INTO ") + AUD_SAI001_ITENS +
                      QStringLiteral(" ( CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, VALORUNITPROD, "
                                     "VALORPRODUTO, OUTRAS, NUMORDEMITEM, CFOP, CST, BCICMS, ALIQUOTAICMS, ICMS, "
                                     "BCICMSST, ICMSST, DEPTO, CONTROLE ) VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, ?, 0, NULL )")),
          emitente(db, tr, QStringLiteral("SELECT CODIGO FROM ") + AUD_04_EMIT_DESTIN + QStringLiteral(" WHERE CODIGO = ?")),
          // Of two products alike, the older.
          produto(db, tr,
                  QStringLiteral("SELECT MIN( CODIGO ) FROM ") + AUD_11_CADPROD +
                      QStringLiteral(" WHERE DESCRICAO = ? AND UNIDADE = ?")),
          produtoSemUnidade(db, tr,
                            QStringLiteral("SELECT MIN( CODIGO ) FROM ") + AUD_11_CADPROD +
                                QStringLiteral(" WHERE DESCRICAO = ? AND UNIDADE IS NULL")),
          // A new key of the table's generator, as its key procedure draws it.
          chaveProduto(db, tr, QStringLiteral("SELECT GEN_ID( ") + Gerador(AUD_11_CADPROD) + QStringLiteral(", 1 ) FROM RDB$DATABASE")),
          chaveTributacao(db, tr,
                          QStringLiteral("SELECT GEN_ID( ") + Gerador(AUD_11_CADPRODTRIB) + QStringLiteral(", 1 ) FROM RDB$DATABASE")),
          // Note keys and item keys come from their tables' generators in one
          // step: the last of as many new values as asked of each.
          reserva(db, tr,
                  QStringLiteral("SELECT GEN_ID( ") + Gerador(AUD_SAI000_NOTAS) + QStringLiteral(", CAST( ? AS INTEGER ) ), GEN_ID( ") +
                      Gerador(AUD_SAI001_ITENS) + QStringLiteral(", CAST( ? AS INTEGER ) ) FROM RDB$DATABASE")),
          // The store lives in the audit file: its items are read on the same
          // connection, for a range of notes at a time (or ahead, on a
          // connection of their own); a party, for the note that first names
          // it (the columns the register takes).
          faixasXml(db, tr),
          emitenteXml(db, tr, ColunasParte("NULL") + T(TabXml::X010_EMIT) + QStringLiteral(" WHERE CODIGONFE = ?")),
          destinatarioXml(db, tr,
                          ColunasParte("IDESTRANGEIRO") + T(TabXml::X014_DEST) + QStringLiteral(" WHERE CODIGONFE = ?")),
          // Of each column a product is found by its name, width and
          // collation; the register's products as they are compared.
          colunasProduto(db, tr,
                         QStringLiteral("SELECT RF.RDB$FIELD_NAME, COALESCE( F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH ), "
                                        "C.RDB$COLLATION_NAME FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                                        "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE LEFT JOIN RDB$COLLATIONS C ON "
                                        "C.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID AND C.RDB$COLLATION_ID = "
                                        "COALESCE( RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0 ) WHERE "
                                        "RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME IN ( 'DESCRICAO', 'UNIDADE' )")),
          cadastroProdutos(db, tr,
                           QStringLiteral("SELECT DESCRICAO, UNIDADE FROM ") + AUD_11_CADPROD +
                               QStringLiteral(" WHERE DESCRICAO IS NOT NULL")),
          tributacoes(db, &tr),
          exterior(db, tr) {
        tributacoes.setSql(QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG FROM ") + AUD_11_CADPRODTRIB +
                           QStringLiteral(" WHERE CODPRODSERV = :PRODUTO"));
        valoresNota.resize(17);
        valoresItem.resize(16);
        valoresEmitente.resize(12);
        valoresProduto.resize(4);
        valoresTributacao.resize(6);
    }

    Comando insEmitente, insNota, insProduto, insTributacao, insItem;
    Comando emitente, produto, produtoSemUnidade, chaveProduto, chaveTributacao, reserva;
    LeitorFaixas faixasXml;
    Comando emitenteXml, destinatarioXml, colunasProduto, cadastroProdutos;
    fb::Query tributacoes;
    CadastroExterior exterior;
    // Each statement's values, kept from row to row.
    std::vector<fb::Value> valoresNota, valoresItem, valoresEmitente, valoresProduto, valoresTributacao;

    // The establishment's code as the notes carry it, read once.
    QString estabLido;
    std::optional<qint64> estab;
    qint64 Estabelecimento(const QString& codigo) {
        if (!estab || codigo != estabLido) {
            estab.reset();
            estab = Inteiro(codigo, QStringLiteral("código do estabelecimento"));
            estabLido = codigo;
        }
        return *estab;
    }

    qint64 NovaChave(Comando& gerador) {
        const std::vector<fb::Value> linha = gerador->FirstRow({});
        if (linha.empty() || linha[0].isNull()) Recusa(QStringLiteral("o gerador de chaves não deu valor"));
        return linha[0].toInt64();
    }

    // Draws notas note keys and itens item keys at once; gives the last of
    // each.
    std::pair<qint64, qint64> Reserva(qint64 notas, qint64 n) {
        const std::vector<fb::Value> linha = reserva->FirstRow({Chave(notas), Chave(n)});
        if (linha.size() < 2) Recusa(QStringLiteral("o gerador de chaves não deu valor"));
        return {linha[0].toInt64(), linha[1].toInt64()};
    }
    // The keys of the listed notes of one block of ranges, handed out in the
    // order the notes are written: one draw of note keys per block instead
    // of one per note. The block's item keys are drawn as its ranges' items
    // become known, and the rest once the run leaves the block, so the
    // generator gives the keys one draw of the whole block would give. A key
    // left over when a note fails is a gap, as a key drawn for a failed note
    // always was.
    std::vector<int> linhasDoBloco;  // listed rows of each block
    std::vector<int> blocoDaFaixa;  // each range's block
    std::vector<std::pair<int, int>> faixasDoBloco;  // each block's ranges: first, and one past its last
    QHash<qint64, int> vezesListada;  // note key -> the rows listing it
    std::vector<qint64> itensContados;  // each range's items over its listed rows (-1: not read yet)
    int blocoReservado = -1;
    qint64 proximaNota = 0, ultimaNota = -1, proximoItem = 0, ultimoItem = -1, itensSacados = 0;
    // The item keys of the block's ranges known so far (todos: each of its
    // ranges, those not read yet read here).
    qint64 ItensDoBloco(int bloco, bool todos) {
        qint64 itens = 0;
        for (int f = faixasDoBloco[size_t(bloco)].first; f < faixasDoBloco[size_t(bloco)].second; ++f) {
            if (itensContados[size_t(f)] < 0 && todos)
                itensContados[size_t(f)] = Contados(faixasXml.Le(faixas[size_t(f)], faixaDe));
            if (itensContados[size_t(f)] > 0) itens += itensContados[size_t(f)];
        }
        return itens;
    }
    qint64 Contados(const ItensPorNota& itens) const {
        qint64 n = 0;
        for (auto i = itens.cbegin(); i != itens.cend(); ++i) n += qint64(i->size()) * vezesListada.value(i.key());
        return n;
    }
    // Draws what the reserved block's known ranges still owe, and at least
    // enough for n keys in hand (todos: all it owes).
    void Saca(qint64 n, bool todos) {
        for (;;) {
            const qint64 emMaos = ultimoItem - proximoItem + 1;
            const qint64 mais = std::max(ItensDoBloco(blocoReservado, todos) - itensSacados, n - emMaos);
            if (mais <= 0) return;
            const qint64 ultimo = Reserva(0, mais).second;
            itensSacados += mais;
            // Keys another writer drew in between part the two draws: those
            // in hand are left as a gap, and the next turn draws what the new
            // ones lack.
            if (ultimo - mais != ultimoItem) proximoItem = ultimo - mais + 1;
            ultimoItem = ultimo;
        }
    }
    // The reserved block's item keys drawn whole: before the next block's
    // draw, and when the run ends.
    void Completa() {
        if (blocoReservado >= 0) Saca(0, true);
    }
    // A new note key and the first of n new item keys (0 when n is 0).
    std::pair<qint64, qint64> Chaves(int faixa, int n) {
        const int bloco = faixa >= 0 && size_t(faixa) < blocoDaFaixa.size() ? blocoDaFaixa[size_t(faixa)] : -1;
        if (bloco >= 0 && bloco != blocoReservado) {
            Completa();
            const qint64 notas = linhasDoBloco[size_t(bloco)];
            const qint64 itens = ItensDoBloco(bloco, false);
            const auto [nota, item] = Reserva(notas, itens);
            blocoReservado = bloco;
            proximaNota = nota - notas + 1;
            ultimaNota = nota;
            proximoItem = item - itens + 1;
            ultimoItem = item;
            itensSacados = itens;
        }
        if (bloco >= 0 && bloco == blocoReservado && proximaNota <= ultimaNota) {
            if (proximoItem + n - 1 > ultimoItem) Saca(n, false);
            const qint64 item = n > 0 ? proximoItem : 0;
            proximoItem += n;
            return {proximaNota++, item};
        }
        const auto [nota, item] = Reserva(1, n);
        return {nota, n > 0 ? item - n + 1 : 0};
    }

    // What the run learnt of the register, so a party, a product or a
    // product's taxation rows are read once. What a note added is forgotten
    // when its unit is undone.
    struct Tributacao {
        qint64 codigo;
        QDate inicio, fim;
    };
    QSet<qint64> partes;
    QHash<QString, qint64> produtos;  // description + '\x01' + unit

    // The register's products folded as its collation compares them: the
    // description and unit of each, read when a product is first looked
    // for, and of each product the run adds (one a failed note added stays:
    // it costs a look-up, never a wrong answer). A product whose folded key
    // is not there is in no row of the register and is not looked for. Not
    // kept (every product looked for) unless both columns hold Windows-1252
    // text with its own collation or the Brazilian one, which compare as the
    // folding does.
    std::optional<QSet<QByteArray>> dobrados;
    bool dobradosLidos = false;
    int larguraDescricao = 0, larguraUnidade = 0;
    // False when the register may hold the product (or the look-up itself
    // would refuse the text): it is looked for.
    bool ForaDoCadastro(const QString& descricao, const QString& unidade) {
        if (!dobradosLidos) LeDobrados();
        if (!dobrados) return false;
        const QByteArray d = text::Cp1252::encode(descricao);
        const QByteArray u = text::Cp1252::encode(unidade);
        if (d.size() > larguraDescricao || u.size() > larguraUnidade) return false;
        return !dobrados->contains(ChaveDobrada(d, u));
    }
    // A product written by the run, as its row holds it (no unit: NULL).
    void Cadastrado(const QString& descricao, const QString& unidade) {
        if (dobrados) dobrados->insert(ChaveDobrada(text::Cp1252::encode(descricao), text::Cp1252::encode(unidade)));
    }
    void LeDobrados() {
        dobradosLidos = true;
        // The widths the look-up takes (a character a byte): a longer text
        // is looked for, and refused there as always.
        bool comparaComoDobra = true;
        colunasProduto->EachRow({fb::Value(QString(AUD_11_CADPROD))}, [&](const std::vector<fb::Value>& r) {
            const QString colacao = r[2].toString().trimmed();
            comparaComoDobra = comparaComoDobra && (colacao == QLatin1String("WIN1252") || colacao == QLatin1String("WIN_PTBR"));
            (r[0].toString().trimmed() == QLatin1String("DESCRICAO") ? larguraDescricao : larguraUnidade) = int(r[1].toInt64());
        });
        if (!comparaComoDobra) return;
        QSet<QByteArray> chaves;
        cadastroProdutos->EachRow({}, [&](const std::vector<fb::Value>& r) {
            chaves.insert(ChaveDobrada(text::Cp1252::encode(r[0].toString()), text::Cp1252::encode(r[1].toString())));
        });
        dobrados = std::move(chaves);
    }
    QHash<qint64, QVector<Tributacao>> tributacoesDe;
    QList<qint64> partesDaNota, tributadosNaNota;
    QStringList produtosDaNota;
    void IniciaNota() {
        partesDaNota.clear();
        tributadosNaNota.clear();
        produtosDaNota.clear();
    }
    using ItemXml = ::ItemXml;
    std::vector<Faixa> faixas;
    QHash<qint64, int> faixaDe;  // note key -> its range
    std::vector<int> faixaNaLista;  // each listed note's range (-1: its key is no number)
    int faixaItens = -1;
    ItensPorNota itensDe;
    // The range a run reads after the one the listed note at posicao is in:
    // that of the first note after it in another range; -1 when none.
    int FaixaSeguinte(size_t posicao) const {
        const int atual = faixaNaLista[posicao];
        for (size_t p = posicao + 1; p < faixaNaLista.size(); ++p)
            if (faixaNaLista[p] >= 0 && faixaNaLista[p] != atual) return faixaNaLista[p];
        return -1;
    }
    // The items of range n's listed notes, each note's in the order of their
    // numbers, for the listed note at posicao: taken when read ahead (the
    // next range is then asked for while this one is written), else read
    // here.
    void ItensDaFaixa(int n, size_t posicao) {
        if (faixaItens == n) return;
        faixaItens = -1;
        itensDe.clear();
        const bool lidosAdiante = adiante && adiante->Toma(n, itensDe);
        if (adiante) {
            const int seguinte = FaixaSeguinte(posicao);
            if (seguinte >= 0) adiante->Pede(seguinte);
        }
        if (!lidosAdiante) itensDe = faixasXml.Le(faixas[size_t(n)], faixaDe);
        if (itensContados[size_t(n)] < 0) itensContados[size_t(n)] = Contados(itensDe);
        faixaItens = n;
    }

    void DesfazNota() {
        for (qint64 p : partesDaNota) partes.remove(p);
        for (const QString& k : produtosDaNota) produtos.remove(k);
        // Read again from the register when next needed.
        for (qint64 p : tributadosNaNota) tributacoesDe.remove(p);
    }

    // The next range read on a connection of its own while the run writes
    // the notes of the one before (none when the list has one range). Last:
    // its thread, which reads what it was given of the ranges, ends before
    // anything else goes.
    std::unique_ptr<LeituraAdiantada<ItensPorNota>> adiante;
};

TransfereXmlNotaSai::TransfereXmlNotaSai(Tdmarquivos& dm, LeParte leParte) : dm_(dm), leParte_(std::move(leParte)) {}

TransfereXmlNotaSai::~TransfereXmlNotaSai() = default;

ResultadoTransfXmlSai TransfereXmlNotaSai::Executa(fb::Query& notas, const QString& codigoEstab, fb::Decimal aliquota,
                                                   const std::function<void(int)>& progresso) {
    ResultadoTransfXmlSai r;
    if (!dm_.db() || !dm_.tr()) Recusa(QStringLiteral("banco de dados da auditoria não atribuído"));
    // The statements are prepared in the run's transaction.
    dm_.tr()->EnsureStarted();
    c_ = std::make_unique<Comandos>(*dm_.db(), *dm_.tr());
    LeLista(notas);
    LeAdiante();
    // The reading thread ends, and its connection closes, however the run
    // ends.
    struct EncerraLeitura {
        std::unique_ptr<Comandos>& c;
        ~EncerraLeitura() {
            if (c) c->adiante.reset();
        }
    } encerraLeitura{c_};
    int ordem = 0;
    ConfirmacaoAgrupada grupos([this] { return dm_.tr(); }, NotasPorConfirmacao, SegundosPorConfirmacao);
    for (size_t listada = 0; listada < notasListadas_; ++listada) {
        const NotaListada nota = NotaNaLista(listada);
        if (Interrompe && Interrompe()) {
            r.interrompida = true;
            break;
        }
        const size_t posicao = size_t(ordem);
        ++ordem;
        r.processadas = ordem;
        fase_ = QStringLiteral("EMITENTE DESTINATARIO");
        if (progresso) progresso(ordem);
        c_->IniciaNota();
        try {
            // Each note its own savepoint; the commit comes with the group.
            dm_.Unidade([&] { TransfereNota(nota, posicao, codigoEstab, aliquota); }, false);
            ++r.transferidas;
            grupos.Conta();
        } catch (const std::exception& e) {
            c_->DesfazNota();
            ++r.falhas;
            r.erros << QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE ") + fase_ + QStringLiteral("\n ") +
                           QStringLiteral("nota ") + nota.nnf.toString() + QStringLiteral(" (CODIGONFE ") +
                           nota.codigoNfe.toString() + QStringLiteral("): ") + consulta::TextoDoErro(e);
        }
        grupos.ConfirmaSeDevido();
    }
    // The last block's item keys drawn whole, as the next run's keys follow
    // them. A draw that fails here costs no row: the next keys then follow
    // the ones this run used.
    try {
        c_->Completa();
    } catch (const std::exception&) {
    }
    grupos.Confirma();
    // The cash totals the notes' triggers added to, a row a day again.
    if (dm_.db()) CompactaTotaisCaixa(*dm_.db());
    c_.reset();
    lista_.clear();
    linhasDaLista_.clear();
    listaComLinhas_ = nullptr;
    return r;
}

void TransfereXmlNotaSai::TransfereNota(const NotaListada& l, size_t posicao, const QString& codigoEstab,
                                        fb::Decimal aliquota) {
    const QString codigoNfe = l.codigoNfe.toString();
    const bool saida = l.tpnf.toString().trimmed() == QLatin1String("1");
    const QDate emissao = l.demi.toDate();
    if (!emissao.isValid()) Recusa(QStringLiteral("nota sem data de emissão"));

    // A consumer sale (NFC-e) need not name its buyer.
    const QString modelo = l.mod.toString();
    const bool nfce = modelo.trimmed() == QLatin1String("65");
    const qint64 destinatario = Contraparte(l, saida, saida && nfce);

    fase_ = QStringLiteral("ABRE ITENS");
    // The items in the order of their numbers in the note.
    const qint64 chaveNfe = Inteiro(codigoNfe, QStringLiteral("CODIGONFE"));
    c_->ItensDaFaixa(c_->faixaDe.value(chaveNfe), posicao);
    static const std::vector<Comandos::ItemXml> semItens;
    const auto daNota = std::as_const(c_->itensDe).find(chaveNfe);
    const std::vector<Comandos::ItemXml>& itens = daNota == c_->itensDe.cend() ? semItens : *daNota;
    // Sorted by number: the last item has the highest.
    if (const QString motivo = MotivoItensDemais(qsizetype(itens.size()), itens.empty() ? 0 : itens.back().nitem);
        !motivo.isEmpty())
        Recusa(motivo);

    fase_ = QStringLiteral("CADASTRA NOTA");
    const auto [nota, primeiroItem] = c_->Chaves(c_->faixaDe.value(chaveNfe, -1), int(itens.size()));
    qint64 proximoItem = primeiroItem;
    std::vector<fb::Value>& n = c_->valoresNota;
    n[0] = Chave(nota);
    n[1] = Chave(c_->Estabelecimento(codigoEstab));
    n[2] = fb::Value(emissao);
    // The exit date is the emission date.
    n[3] = n[2];
    n[4] = Chave(Inteiro(modelo, QStringLiteral("modelo")));
    n[5] = Chave(Inteiro(l.nnf.toString(), QStringLiteral("número da nota")));
    n[6] = Chave(destinatario);
    n[7] = Numero(l.totVnf, -2);
    n[8] = Chave(chaveNfe);
    n[9] = Numero(l.codImportacao, 0);
    n[10] = TextoOuNulo(l.natop.toString());
    n[11] = TextoOuNulo(l.id.toString());
    // The note's ICMS as its totals give it.
    n[12] = Numero(l.totVbc, -2);
    n[13] = Numero(l.totVicms, -2);
    n[14] = Numero(l.totVbcst, -2);
    n[15] = Numero(l.totVst, -2);
    n[16] = Numero(l.totVprod, -2);
    c_->insNota->Execute(n);

    for (const Comandos::ItemXml& item : itens) {
        fase_ = QStringLiteral("VERIFICA PRODUTO CADASTRADO");
        const QString& descricao = item.xprod;
        if (descricao.trimmed().isEmpty()) Recusa(QStringLiteral("ítem sem descrição do produto"));
        const QString unidade = item.ucom.trimmed();
        const QString& ncm = item.ncm;
        const QString chaveProduto = descricao + QLatin1Char('\x01') + unidade;
        qint64 achado = c_->produtos.value(chaveProduto, 0);
        if (!achado && !c_->ForaDoCadastro(descricao, unidade)) {
            const std::vector<fb::Value> linha =
                unidade.isEmpty() ? c_->produtoSemUnidade->FirstRow({fb::Value(descricao)})
                                  : c_->produto->FirstRow({fb::Value(descricao), fb::Value(unidade)});
            achado = linha.empty() || linha[0].isNull() ? 0 : linha[0].toInt64();  // NULL: none
            // Only a product already in the register is remembered here;
            // a new one is remembered once it is written.
            if (achado) c_->produtos.insert(chaveProduto, achado);
        }
        qint64 produto = achado, tributacao = 0;
        if (achado) {
            fase_ = QStringLiteral("VERIFICA SE PRODUTO TRIBUTO CADASTRADO");
            tributacao = TributacaoDoProduto(produto, emissao, ncm, aliquota);
        } else {
            fase_ = QStringLiteral("CADASTRA PRODUTO");
            produto = c_->NovaChave(c_->chaveProduto);
            std::vector<fb::Value>& p = c_->valoresProduto;
            p[0] = Chave(produto);
            p[1] = fb::Value(descricao);
            p[2] = TextoOuNulo(unidade);
            p[3] = TextoOuNulo(ncm);
            c_->insProduto->Execute(p);
            c_->produtos.insert(chaveProduto, produto);
            c_->Cadastrado(descricao, unidade);
            c_->produtosDaNota << chaveProduto;
            c_->tributacoesDe.insert(produto, {});
            c_->tributadosNaNota << produto;
            fase_ = QStringLiteral("CADASTRA PRODUTO TRIBUTO");
            tributacao = TributacaoDoProduto(produto, emissao, ncm, aliquota);
        }
        fase_ = QStringLiteral("CADASTRA ITENS DA NOTA");
        std::vector<fb::Value>& i = c_->valoresItem;
        i[0] = Chave(proximoItem++);
        i[1] = Chave(nota);
        i[2] = Chave(tributacao);
        i[3] = Chave(produto);
        i[4] = Numero(item.qcom, -6);
        i[5] = Numero(item.vuncom, -2);
        i[6] = Numero(item.vprod, -2);
        i[7] = Numero(item.voutro, -2);
        i[8] = TextoOuNulo(item.nitemValor);
        i[9] = TextoOuNulo(item.cfop);
        i[10] = TextoOuNulo(item.icms.cst);
        // The item's ICMS and retained ICMS as its group gives them; an
        // exempt, untaxed or suspended item debits none, whatever relief its
        // group states.
        i[11] = Numero(item.icms.vbc, -2);
        i[12] = Numero(item.icms.picms, -4);
        i[13] = CstSemIcms(item.icms.cst) ? fb::Value() : Numero(item.icms.vicms, -2);
        i[14] = Numero(item.icms.vbcst, -2);
        i[15] = Numero(item.icms.vicmsst, -2);
        c_->insItem->Execute(i);
    }
}

void TransfereXmlNotaSai::LeLista(fb::Query& notas) {
    // The list's columns, looked up once, in the order of NotaListada.
    const auto coluna = [&notas](const char* nome) {
        const int i = notas.FieldIndex(QLatin1String(nome));
        if (i < 0) Recusa(QStringLiteral("a lista de notas não tem a coluna ") + QLatin1String(nome));
        return i;
    };
    colunasDaLista_.clear();
    for (const char* nome : {"CODIGONFE", "CODIMPORTACAO", "TPNF", "DEMI", "MOD", "NNF", "TOT_VNF", "NATOP", "ID",
                             "TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST", "TOT_VPROD", "EMIT_CODIGONFE", "EMIT_CNPJ",
                             "EMIT_CPF", "DEST_CODIGONFE", "DEST_CNPJ", "DEST_CPF"})
        colunasDaLista_.push_back(coluna(nome));
    lista_.clear();
    linhasDaLista_.clear();
    listaComLinhas_ = notas.UniDirectional() ? nullptr : &notas;
    std::vector<qint64> chaves;  // the listed rows' note keys
    std::vector<char> numerica;  // by list position: whether its key is a number
    for (notas.First(); !notas.Eof(); notas.Next()) {
        if (listaComLinhas_) {
            linhasDaLista_.push_back(notas.currentBufferRow());
        } else {
            lista_.push_back(Nota([&notas](int c) { return notas.Fields(c).value(); }, colunasDaLista_));
        }
        // A key that is no number fails with its note, as TransfereNota reads it.
        const std::optional<qint64> k = NumeroDoTexto(notas.Fields(colunasDaLista_.front()).value().toString());
        if (k) chaves.push_back(*k);
        numerica.push_back(k.has_value());
    }
    notasListadas_ = numerica.size();
    // Blocks of note keys whose keys are drawn together: at most
    // kNotasPorBloco listed notes, spanning at most kLarguraBloco keys, so
    // notes already transferred or not listed in between cost little. Each
    // block is read in ranges, the run's first one of a single note and each
    // next one a quarter larger than the one before it (as far as its block
    // allows): the run's first note waits on little reading, and each next
    // range is read while the one before is written.
    constexpr int kNotasPorBloco = 200;
    constexpr qint64 kLarguraBloco = 2000;
    std::vector<qint64> unicas = chaves;
    std::sort(unicas.begin(), unicas.end());
    unicas.erase(std::unique(unicas.begin(), unicas.end()), unicas.end());
    c_->faixas.clear();
    c_->faixaDe.clear();
    c_->blocoDaFaixa.clear();
    c_->faixasDoBloco.clear();
    qint64 inicioBloco = 0;
    int noBloco = 0, naFaixa = 0, tamanho = 0;
    for (qint64 k : unicas) {
        const bool novoBloco =
            c_->faixasDoBloco.empty() || noBloco >= kNotasPorBloco || k - inicioBloco >= kLarguraBloco;
        if (novoBloco) {
            c_->faixasDoBloco.push_back({int(c_->faixas.size()), int(c_->faixas.size())});
            inicioBloco = k;
            noBloco = 0;
        }
        if (novoBloco || naFaixa >= tamanho) {
            tamanho = c_->faixas.empty() ? 1 : naFaixa + std::max(1, naFaixa / 4);
            c_->faixas.push_back({k, k});
            c_->blocoDaFaixa.push_back(int(c_->faixasDoBloco.size()) - 1);
            ++c_->faixasDoBloco.back().second;
            naFaixa = 0;
        }
        c_->faixas.back().ultima = k;
        ++noBloco;
        ++naFaixa;
        c_->faixaDe.insert(k, int(c_->faixas.size()) - 1);
    }
    c_->linhasDoBloco.assign(c_->faixasDoBloco.size(), 0);
    c_->vezesListada.clear();
    for (qint64 k : chaves) {
        ++c_->linhasDoBloco[size_t(c_->blocoDaFaixa[size_t(c_->faixaDe.value(k))])];
        ++c_->vezesListada[k];
    }
    c_->itensContados.assign(c_->faixas.size(), -1);
    c_->faixaNaLista.assign(notasListadas_, -1);
    for (size_t p = 0, k = 0; p < notasListadas_; ++p)
        if (numerica[p]) c_->faixaNaLista[p] = c_->faixaDe.value(chaves[k++]);
}

TransfereXmlNotaSai::NotaListada TransfereXmlNotaSai::NotaNaLista(size_t posicao) const {
    if (!listaComLinhas_) return lista_[posicao];
    const fb::Query& q = *listaComLinhas_;
    const int linha = linhasDaLista_[posicao];
    return Nota([&q, linha](int c) { return q.valueAt(linha, c); }, colunasDaLista_);
}

void TransfereXmlNotaSai::LeAdiante() {
    c_->adiante.reset();
    if (c_->faixas.size() < 2 || c_->faixaNaLista.empty()) return;
    fb::ConnectParams p = dm_.db()->params();
    p.forcedWrites = -1;  // the file is left as the run's connection keeps it
    // The thread's own copies of the ranges: nothing of the run's is shared
    // but what is never written again.
    using Leitor = LeituraAdiantada<ItensPorNota>::Leitor;
    c_->adiante = std::make_unique<LeituraAdiantada<ItensPorNota>>(
        [p, faixas = c_->faixas, faixaDe = c_->faixaDe]() -> Leitor {
            // The connection and its statements, closed on the thread when
            // it ends (the statements first).
            struct Conexao {
                explicit Conexao(const fb::ConnectParams& p) : db(p) {
                    db.Open();
                    db.DefaultTransaction().StartTransaction();
                    leitor = std::make_unique<LeitorFaixas>(db, db.DefaultTransaction());
                }
                fb::Database db;
                std::unique_ptr<LeitorFaixas> leitor;
            };
            auto conexao = std::make_shared<Conexao>(p);
            // A connection's first reading costs some milliseconds more than
            // the next ones: it is paid here, on the run's first range, before
            // any range is asked of it, so the run never waits on it.
            conexao->leitor->Le(faixas.front(), faixaDe);
            return [conexao, faixas, faixaDe](qint64 n) { return conexao->leitor->Le(faixas[size_t(n)], faixaDe); };
        });
    // The range of the first note is read by the run; the one after it, here.
    const int seguinte = c_->FaixaSeguinte(0);
    if (seguinte >= 0) c_->adiante->Pede(seguinte);
}

TInfEmitDest2 TransfereXmlNotaSai::Parte(const NotaListada& nota, bool destinatario) {
    const QString codigoNfe = nota.codigoNfe.toString();
    if (leParte_) return leParte_(codigoNfe, destinatario);
    // The party's row of the store, as the store keeps it (of two, the
    // first).
    const qint64 chaveNfe = Inteiro(codigoNfe, QStringLiteral("CODIGONFE"));
    const std::vector<fb::Value> r =
        (destinatario ? c_->destinatarioXml : c_->emitenteXml)->FirstRow({Chave(chaveNfe)});
    TInfEmitDest2 p;
    if (r.empty()) return p;
    p.Ok = true;
    // The columns in the order of the statement.
    enum { kNota, kCnpj, kCpf, kXnome, kXfant, kXlgr, kNro, kXcpl, kXbairro, kXmun, kUf, kCep, kIe, kCpais, kXpais, kIdEstrangeiro };
    const std::pair<int, QString*> campos[] = {
        {kNota, &p.CodigoNfe},  {kCnpj, &p.Cnpj}, {kCpf, &p.Cpf}, {kXnome, &p.XNome}, {kXfant, &p.XFant},
        {kXlgr, &p.XLgr},       {kNro, &p.Nro},   {kXcpl, &p.XCpl}, {kXbairro, &p.XBairro}, {kXmun, &p.XMun},
        {kUf, &p.Uf},           {kCep, &p.Cep},   {kIe, &p.Ie},     {kCpais, &p.CPais},     {kXpais, &p.XPais},
        {kIdEstrangeiro, &p.IdEstrangeiro},
    };
    for (const auto& [coluna, campo] : campos) *campo = r[size_t(coluna)].toString();
    return p;
}

qint64 TransfereXmlNotaSai::Contraparte(const NotaListada& nota, bool destinatario, bool consumidor) {
    // The party's key as the list gives it (or the party leParte reads): the
    // CNPJ, or the CPF when there is no CNPJ. The whole party is read only
    // when the register does not have it yet.
    std::optional<TInfEmitDest2> lida;
    bool temParte = false;
    QString chaveTexto;
    if (leParte_) {
        lida = Parte(nota, destinatario);
        temParte = lida->Ok;
        chaveTexto = lida->CnpjOuCpf().trimmed();
    } else {
        const NotaListada::Parte& p = destinatario ? nota.destinatario : nota.emitente;
        temParte = !p.nota.isNull();
        const QString cnpj = p.cnpj.toString();
        chaveTexto = (cnpj.isEmpty() ? p.cpf.toString() : cnpj).trimmed();
    }
    // The final consumer: one register row for every sale without a buyer.
    const bool consumidorFinal = (!temParte || chaveTexto.isEmpty()) && consumidor;
    if (consumidorFinal) chaveTexto = QString::number(kCodigoConsumidorFinal);
    // A party named on the note without CNPJ and CPF is abroad (an export's
    // buyer): its foreign register row, found or made.
    if (!consumidorFinal && temParte && chaveTexto.isEmpty()) {
        const TInfEmitDest2 parte = lida ? *lida : Parte(nota, destinatario);
        if (ParteDoExterior(parte)) {
            fase_ = QStringLiteral("CADASTRA EMITENTE DESTINATARIO");
            bool cadastrou = false;
            const qint64 chave = c_->exterior.Chave(parte, cadastrou);
            if (cadastrou) c_->partesDaNota << chave;
            c_->partes.insert(chave);
            return chave;
        }
    }
    if (!consumidorFinal && (!temParte || chaveTexto.isEmpty()))
        Recusa(QStringLiteral("a nota não traz CNPJ nem CPF do ") +
               (destinatario ? QStringLiteral("destinatário") : QStringLiteral("emitente")));
    const qint64 chave = Inteiro(chaveTexto, QStringLiteral("CNPJ/CPF da contraparte"));
    if (c_->partes.contains(chave)) return chave;
    const bool cadastrado = !c_->emitente->FirstRow({Chave(chave)}).empty();
    if (!cadastrado) {
        TInfEmitDest2 parte;
        if (consumidorFinal) {
            // In the issuer's place.
            const TInfEmitDest2 emitente = Parte(nota, false);
            parte.Ok = true;
            parte.XNome = QLatin1String(kNomeConsumidorFinal);
            parte.XMun = emitente.XMun;
            parte.Uf = emitente.Uf;
        } else {
            parte = lida ? *lida : Parte(nota, destinatario);
        }
        fase_ = QStringLiteral("CADASTRA EMITENTE DESTINATARIO");
        std::vector<fb::Value>& v = c_->valoresEmitente;
        v[0] = Chave(chave);
        v[1] = Chave(Inteiro(parte.InscEstadualSoDigitos(), QStringLiteral("inscrição")));
        const QString cnpj = parte.Cnpj.trimmed();
        v[2] = cnpj.isEmpty() ? fb::Value() : Chave(Inteiro(cnpj, QStringLiteral("CNPJ")));
        v[3] = TextoOuNulo(parte.XNome);
        v[4] = TextoOuNulo(parte.XFant);
        v[5] = TextoOuNulo(parte.XLgr);
        v[6] = TextoOuNulo(parte.Nro);
        v[7] = TextoOuNulo(parte.XCpl);
        v[8] = TextoOuNulo(parte.XBairro);
        v[9] = TextoOuNulo(parte.Cep);
        v[10] = TextoOuNulo(parte.XMun);
        v[11] = TextoOuNulo(parte.Uf);
        c_->insEmitente->Execute(v);
        c_->partesDaNota << chave;
    }
    c_->partes.insert(chave);
    return chave;
}

qint64 TransfereXmlNotaSai::TributacaoDoProduto(qint64 produto, const QDate& data, const QString& ncm, fb::Decimal aliquota) {
    auto achou = c_->tributacoesDe.find(produto);
    if (achou == c_->tributacoesDe.end()) {
        QVector<Comandos::Tributacao> linhas;
        fb::Query& t = c_->tributacoes;
        t.Close();
        t.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(produto);
        t.Open();
        for (; !t.Eof(); t.Next()) linhas.push_back({t.Fields(0).AsInt64(), t.Fields(1).AsDate(), t.Fields(2).AsDate()});
        t.Close();
        achou = c_->tributacoesDe.insert(produto, linhas);
    }
    // In force: started on or before the date and not ended before it; of
    // overlapping rows the one that started last (then the higher key).
    std::optional<qint64> vigente;
    QDate inicioVigente;
    QDate fimAnterior, inicioSeguinte;
    for (const Comandos::Tributacao& l : *achou) {
        const QDate& ini = l.inicio;
        const QDate& fim = l.fim;
        if (!ini.isValid()) continue;
        if (ini <= data && (!fim.isValid() || fim >= data)) {
            if (!vigente || ini > inicioVigente || (ini == inicioVigente && l.codigo > *vigente)) {
                vigente = l.codigo;
                inicioVigente = ini;
            }
        } else if (fim.isValid() && fim < data) {
            if (!fimAnterior.isValid() || fim > fimAnterior) fimAnterior = fim;
        } else if (ini > data) {
            if (!inicioSeguinte.isValid() || ini < inicioSeguinte) inicioSeguinte = ini;
        }
    }
    if (vigente) return *vigente;
    QDate inicio = fimAnterior.isValid() ? fimAnterior.addDays(1) : QDate(2000, 1, 1);
    if (inicio > data) inicio = data;
    const QDate fim = inicioSeguinte.isValid() ? inicioSeguinte.addDays(-1) : QDate();
    const qint64 codigo = CadastraProdutoTributo(produto, inicio, fim, ncm, aliquota);
    c_->tributacoesDe[produto].push_back({codigo, inicio, fim});
    c_->tributadosNaNota << produto;
    return codigo;
}

qint64 TransfereXmlNotaSai::CadastraProdutoTributo(qint64 produto, const QDate& inicio, const QDate& fim, const QString& ncm,
                                           fb::Decimal aliquota) {
    const qint64 codigo = c_->NovaChave(c_->chaveTributacao);
    std::vector<fb::Value>& v = c_->valoresTributacao;
    v[0] = Chave(codigo);
    v[1] = Chave(produto);
    v[2] = Data(inicio);
    v[3] = Data(fim);
    v[4] = fb::Value(aliquota);
    v[5] = TextoOuNulo(ncm);
    c_->insTributacao->Execute(v);
    return codigo;
}
