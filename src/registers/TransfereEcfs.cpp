#include "registers/TransfereEcfs.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/TInfServico.h"

#include <QDate>

#include <array>
#include <utility>
#include <vector>

using consulta::ErroConsulta;

namespace {

const QString kEcfs = QStringLiteral("AUD050_ECF_CAD");
const QString kCupons = QStringLiteral("AUD051_ECF_CUPONS");
const QString kItens = QStringLiteral("AUD052_ECF_CUPONS_PROD");
const QString kProdutos = QStringLiteral("AUD_11_CADPROD");
const QString kTributacao = QStringLiteral("AUD_11_CADPRODTRIB");

// A number of decimal places beyond this is no record's.
constexpr int kMaximoCasas = 9;

// A text is NULL when empty or blank; other values pass as they are.
fb::Value Texto(const fb::Value& v) {
    if (const auto* s = std::get_if<QString>(&v.storage()); s && s->trimmed().isEmpty()) return {};
    return v;
}

// The CNPJ as a number's digits: without what is no digit and without
// leading zeros.
QString CnpjNumerico(const QString& cnpj) {
    QString d = Rotinasgerais::SoDigitos(cnpj);
    qsizetype i = 0;
    while (i < d.size() && d[i] == QLatin1Char('0')) ++i;
    return d.mid(i);
}

// The exact number a store value holds (NULL: none).
bool Exato(const fb::Value& v, fb::Decimal& d) {
    const auto& s = v.storage();
    if (v.isNull()) return false;
    if (const auto* x = std::get_if<fb::Decimal>(&s)) {
        d = *x;
    } else if (const auto* inteiro = std::get_if<int64_t>(&s)) {
        d = fb::Decimal{*inteiro, 0};
    } else {
        bool ok = false;
        const QString t = Rotinasgerais::TrataNumeroFirebird(v.toString());
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        const qint64 n = (ponto < 0 ? t : t.left(ponto) + t.mid(ponto + 1)).toLongLong(&ok);
        if (!ok) throw ErroConsulta(QStringLiteral("valor não numérico: ") + v.toString());
        d = fb::Decimal{n, ponto < 0 ? 0 : -int(t.size() - ponto - 1)};
    }
    return true;
}

// The record's decimal places: its number when above 0, else the default.
int Casas(const fb::Value& v, int padrao, const char* coluna) {
    fb::Decimal d;
    if (!Exato(v, d)) return padrao;
    const int64_t n = d.rescaled(0).value;
    if (n > kMaximoCasas)
        throw ErroConsulta(QLatin1String(coluna) + QStringLiteral(" inválido: ") + QString::number(n));
    return n > 0 ? int(n) : padrao;
}

// A store's whole number divided by 10 to the decimal places, exactly,
// then rounded to `arredonda` decimals (negative: not rounded).
fb::Value Divide(const fb::Value& v, int casas, int arredonda) {
    fb::Decimal d;
    if (!Exato(v, d)) return {};
    fb::Decimal r{d.value, d.scale - casas};
    if (arredonda >= 0) r = r.rescaled(-arredonda);
    return fb::Value(r);
}

namespace col {

// The columns of the lists that the transfers read.
enum Coluna : int {
    TDM_CODCUPOM, CODCUPOM, CODIGO, NUMFAB, CNPJUSUARIO, MFADIC, TIPOECF, MARCA, MODELO, VERSAOSB, NUMUSUARIO,
    NUMDOCTO, COO, DATAINIEMISSAO, SUBTOTDOCTO, DESCSUBTOTDOCTO, TIPODESCDOCTO, ACRESSUBTOTDOCTO, TIPOACRESDOCTO,
    TOTLIQUIDO, INDICACANCELA, ORDEMDESCACRES, NOMEADQUIR, CPFCNPJADQUIR, DECIMAISQTE, DECIMAISVLR, DESCRICAO,
    UNIDADE, TIPO, CCF_CVC_CBP, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ,
    kQuantas
};

const char* const kNomes[kQuantas] = {
    "TDM_CODCUPOM", "CODCUPOM", "CODIGO", "NUMFAB", "CNPJUSUARIO", "MFADIC", "TIPOECF", "MARCA", "MODELO",
    "VERSAOSB", "NUMUSUARIO", "NUMDOCTO", "COO", "DATAINIEMISSAO", "SUBTOTDOCTO", "DESCSUBTOTDOCTO",
    "TIPODESCDOCTO", "ACRESSUBTOTDOCTO", "TIPOACRESDOCTO", "TOTLIQUIDO", "INDICACANCELA", "ORDEMDESCACRES",
    "NOMEADQUIR", "CPFCNPJADQUIR", "DECIMAISQTE", "DECIMAISVLR", "DESCRICAO", "UNIDADE", "TIPO", "CCF_CVC_CBP",
    "QUANTIDADE", "VLRUNITARIO", "VLRTOTLIQ",
};

}  // namespace col

}  // namespace

// One row of a list: the columns the transfers read, each the first of its
// name in the list (the item's, where the item and its coupon share one);
// NULL for a name the list lacks.
struct TransfereEcfs::Linha {
    std::array<fb::Value, col::kQuantas> v;
    const fb::Value& operator[](int coluna) const { return v[size_t(coluna)]; }
    QString Texto(int coluna) const { return v[size_t(coluna)].toString().trimmed(); }
};

namespace {

// The column of each name in the list, the first one (-1: the list lacks
// it): walked from the end, the earlier column overwrites the later.
std::array<int, col::kQuantas> Indices(fb::Query& q) {
    QHash<QString, int> primeira;
    for (int i = q.FieldCount() - 1; i >= 0; --i) primeira.insert(q.Fields(i).FieldName(), i);
    std::array<int, col::kQuantas> indice;
    for (int c = 0; c < col::kQuantas; ++c) indice[size_t(c)] = primeira.value(QLatin1String(col::kNomes[c]), -1);
    return indice;
}

template <class L>
std::vector<L> LeLinhas(fb::Query& q) {
    std::vector<L> r;
    if (!q.Active()) return r;
    q.First();
    const std::array<int, col::kQuantas> indice = Indices(q);
    for (; !q.Eof(); q.Next()) {
        L l;
        for (int c = 0; c < col::kQuantas; ++c)
            if (indice[size_t(c)] >= 0) l.v[size_t(c)] = q.Fields(indice[size_t(c)]).value();
        r.push_back(std::move(l));
    }
    q.First();
    return r;
}

// What a coupon's items give each of their rows in the coupon transfer, and
// what only the coupon's row takes from the first of them.
constexpr int kDoItem[] = {col::TDM_CODCUPOM, col::CODCUPOM, col::NUMFAB,   col::MODELO,      col::NUMUSUARIO,
                           col::COO,          col::DECIMAISQTE, col::DECIMAISVLR, col::DESCRICAO, col::UNIDADE,
                           col::TIPO,         col::CCF_CVC_CBP, col::QUANTIDADE, col::VLRUNITARIO, col::VLRTOTLIQ};
constexpr int kDoCupom[] = {col::MFADIC,         col::NUMDOCTO,      col::DATAINIEMISSAO, col::SUBTOTDOCTO,
                            col::DESCSUBTOTDOCTO, col::TIPODESCDOCTO, col::ACRESSUBTOTDOCTO, col::TIPOACRESDOCTO,
                            col::TOTLIQUIDO,      col::INDICACANCELA, col::ORDEMDESCACRES, col::NOMEADQUIR,
                            col::CPFCNPJADQUIR};

// The coupons of a coupon list read one at a time, so that the run holds
// one coupon's rows whatever the size of the list: every row its item's
// columns; the coupon's columns only the row its coupon is written from,
// the first one not yet copied (TDM_CODCUPOM NULL) among the rows that
// follow each other with the same coupon code (in value or in text, as the
// first row of the coupon has it). The other columns stay NULL, never read.
template <class L>
class LeitorDeCupons {
public:
    explicit LeitorDeCupons(fb::Query& q) : q_(q) {
        if (!q_.Active()) return;
        indice_ = Indices(q_);
        ativo_ = !q_.Eof();
    }

    // The rows of the next coupon, false at the end of the list.
    bool Proximo(std::vector<L>& linhas, QString& cupom) {
        linhas.clear();
        if (!ativo_) return false;
        bool comCupom = false;
        fb::Value codigo;
        for (; !q_.Eof(); q_.Next()) {
            L l;
            for (const int c : kDoItem)
                if (indice_[size_t(c)] >= 0) l.v[size_t(c)] = q_.Fields(indice_[size_t(c)]).value();
            if (linhas.empty()) {
                codigo = l[col::CODCUPOM];
                cupom = l.Texto(col::CODCUPOM);
            } else if (!(l[col::CODCUPOM] == codigo) && l.Texto(col::CODCUPOM) != cupom) {
                // The next coupon's first row: the cursor stays on it, for
                // the next call.
                return true;
            }
            if (!comCupom && l[col::TDM_CODCUPOM].isNull()) {
                for (const int c : kDoCupom)
                    if (indice_[size_t(c)] >= 0) l.v[size_t(c)] = q_.Fields(indice_[size_t(c)]).value();
                comCupom = true;
            }
            linhas.push_back(std::move(l));
        }
        ativo_ = false;
        return !linhas.empty();
    }

private:
    fb::Query& q_;
    std::array<int, col::kQuantas> indice_{};
    bool ativo_ = false;
};

}  // namespace

// A table the transfers write: its INSERT's columns after CODIGO, and its
// place among the prepared INSERTs.
struct DestinoEcf {
    int lugar;
    const QString& tabela;
    QStringList colunas;
};

namespace {

const DestinoEcf& DestinoEcfs() {
    static const DestinoEcf d{0, kEcfs,
                              {QStringLiteral("CODESTAB"), QStringLiteral("NUMFAB"), QStringLiteral("MFADIC"),
                               QStringLiteral("TIPOECF"), QStringLiteral("MARCA"), QStringLiteral("MODELO"),
                               QStringLiteral("VERSAOSB"), QStringLiteral("NUMUSUARIO")}};
    return d;
}

const DestinoEcf& DestinoCupons() {
    static const DestinoEcf d{
        1, kCupons,
        {QStringLiteral("CODECF"), QStringLiteral("TDM_CODCUPOM"), QStringLiteral("NUMFAB"), QStringLiteral("MFADIC"),
         QStringLiteral("MODELO"), QStringLiteral("NUMUSUARIO"), QStringLiteral("NUMDOCTO"), QStringLiteral("COO"),
         QStringLiteral("DATAINIEMISSAO"), QStringLiteral("SUBTOTDOCTO"), QStringLiteral("DESCSUBTOTDOCTO"),
         QStringLiteral("TIPODESCDOCTO"), QStringLiteral("ACRESSUBTOTDOCTO"), QStringLiteral("TIPOACRESDOCTO"),
         QStringLiteral("TOTLIQUIDO"), QStringLiteral("INDICACANCELA"), QStringLiteral("ORDEMDESCACRES"),
         QStringLiteral("NOMEADQUIR"), QStringLiteral("CPFCNPJADQUIR")}};
    return d;
}

const DestinoEcf& DestinoProdutos() {
    static const DestinoEcf d{2, kProdutos, {QStringLiteral("DESCRICAO"), QStringLiteral("UNIDADE")}};
    return d;
}

const DestinoEcf& DestinoTributacao() {
    static const DestinoEcf d{3, kTributacao, {QStringLiteral("CODPRODSERV"), QStringLiteral("DATA_INI_VIG")}};
    return d;
}

const DestinoEcf& DestinoItens() {
    static const DestinoEcf d{
        4, kItens,
        {QStringLiteral("CODCUPOM"), QStringLiteral("TIPO"), QStringLiteral("NUMFAB"), QStringLiteral("MODELO"),
         QStringLiteral("NUMUSUARIO"), QStringLiteral("COO"), QStringLiteral("CCF_CVC_CBP"),
         QStringLiteral("CODPRODSERV"), QStringLiteral("QUANTIDADE"), QStringLiteral("VLRUNITARIO"),
         QStringLiteral("VLRTOTLIQ")}};
    return d;
}

}  // namespace

QStringList ResumoTransfEcf::Linhas(bool cupons) const {
    QStringList l;
    if (interrompida)
        l << QStringLiteral("transferência interrompida pelo usuário após %1 cupom(ns)").arg(processados);
    if (cupons) {
        l << QStringLiteral("cupons transferidos: %1").arg(escritos);
        l << QStringLiteral("ítens transferidos: %1").arg(itens);
        l << QStringLiteral("produtos criados: %1").arg(produtos);
        l << QStringLiteral("cupons não transferidos: %1").arg(ignorados);
        l << QStringLiteral("cupons não transferidos por falha: %1").arg(falhas.size());
    } else {
        l << QStringLiteral("ECFs transferidas: %1").arg(escritos);
        l << QStringLiteral("registros de ECF não transferidos: %1").arg(ignorados);
        l << QStringLiteral("registros de ECF não transferidos por falha: %1").arg(falhas.size());
    }
    l << log;
    for (const auto& f : falhas)
        l << (cupons ? QStringLiteral("  cupom ") : QStringLiteral("  registro ")) + f.first + QStringLiteral(": ") +
                 f.second;
    return l;
}

TransfereEcfs::TransfereEcfs(Tdmarquivos& consultas)
    : CodigoEstab(servico.Estab.CODIGO), CnpjEstab(servico.Estab.CNPJ), dm_(consultas) {}

TransfereEcfs::~TransfereEcfs() = default;

fb::BoundCommand& TransfereEcfs::Comando(const QString& nome, const QString& sql) {
    std::unique_ptr<fb::BoundCommand>& c = comandos_[nome];
    if (!c) {
        if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
        dm_.tr()->EnsureStarted();
        c = std::make_unique<fb::BoundCommand>(*dm_.db(), *dm_.tr(), sql);
    }
    return *c;
}

int64_t TransfereEcfs::Chave(const QString& tabela) {
    constexpr int kBloco = 100;
    BlocoChaves& b = chaves_[tabela];
    if (b.proxima > b.ultima) {
        const std::vector<fb::Value> r =
            Comando(QStringLiteral("chaves ") + tabela, QStringLiteral("SELECT GEN_ID( \"") + Rotinasfirebird::NomeGenerator(tabela) +
                                                          QStringLiteral("\", %1 ) FROM RDB$DATABASE").arg(kBloco))
                .FirstRow({});
        if (r.empty()) throw ErroConsulta(QStringLiteral("nenhuma chave nova para ") + tabela);
        b.ultima = r.front().toInt64();
        b.proxima = b.ultima - kBloco + 1;
    }
    return b.proxima++;
}

int TransfereEcfs::Insere(const DestinoEcf& destino, std::vector<fb::Value>&& valores) {
    std::unique_ptr<fb::BoundCommand>& c = insercoes_[destino.lugar];
    if (!c) {
        QStringList marcas{QStringLiteral("?")};
        for (qsizetype i = 0; i < destino.colunas.size(); ++i) marcas << QStringLiteral("?");
        if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
        dm_.tr()->EnsureStarted();
        c = std::make_unique<fb::BoundCommand>(
            *dm_.db(), *dm_.tr(),
            QStringLiteral("INSERT INTO ") + destino.tabela + QStringLiteral(" ( CODIGO, ") +
                destino.colunas.join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES ( ") +
                marcas.join(QStringLiteral(", ")) + QStringLiteral(" )"));
    }
    const int64_t chave = Chave(destino.tabela);
    valores.front() = fb::Value(chave);
    c->Execute(valores);
    return int(chave);
}

int TransfereEcfs::EcfCadastrada(const QString& numFab) {
    const auto achada = ecfs_.constFind(numFab);
    if (achada != ecfs_.constEnd()) return *achada;
    const std::vector<fb::Value> r =
        Comando(QStringLiteral("ecf"), QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + kEcfs +
                                           QStringLiteral(" WHERE NUMFAB = ? ORDER BY CODIGO"))
            .FirstRow({fb::Value(numFab)});
    const int codigo = r.empty() ? 0 : int(r.front().toInt64());
    if (codigo != 0) ecfs_.insert(numFab, codigo);
    return codigo;
}

int TransfereEcfs::ProdutoCadastrado(const QString& descricao, const QString& unidade) {
    if (descricao.trimmed().isEmpty())
        throw ErroConsulta(QStringLiteral(
            "ERRO ROTINA Tdmarquivos::PegaDadosDoProduto:\n DESCRIÇÃO DO PRODUTO NÃO PODE SER VAZIO"));
    // The register read once, first product of a description and unit by
    // key, as the statement that looked for each would find it: trailing
    // blanks do not count, and an empty unit is a unit left NULL.
    if (!produtosLidos_) {
        if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
        dm_.tr()->EnsureStarted();
        auto semBrancosFinais = [](QString t) {
            while (!t.isEmpty() && t.back() == u' ') t.chop(1);
            return t;
        };
        fb::Query q(*dm_.db(), dm_.tr());
        q.setSql(QStringLiteral("SELECT CODIGO, DESCRICAO, UNIDADE FROM ") + kProdutos + QStringLiteral(" ORDER BY CODIGO"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            if (q.Fields(1).IsNull()) continue;
            QString unidadeLida;
            if (!q.Fields(2).IsNull()) {
                unidadeLida = semBrancosFinais(q.Fields(2).AsString());
                if (unidadeLida.isEmpty()) continue;
            }
            const QString k = semBrancosFinais(q.Fields(1).AsString()) + QLatin1Char('\x1f') + unidadeLida;
            if (!produtos_.contains(k)) produtos_.insert(k, int(q.Fields(0).AsInteger()));
        }
        q.Close();
        produtosLidos_ = true;
    }
    return produtos_.value(descricao + QLatin1Char('\x1f') + unidade, 0);
}

ResumoTransfEcf TransfereEcfs::TransfereEquipamentos(fb::Query& lista) {
    ResumoTransfEcf r;
    const std::vector<Linha> linhas = LeLinhas<Linha>(lista);
    const QString cnpj = CnpjNumerico(CnpjEstab);
    int ordinal = 0;
    for (const Linha& l : linhas) {
        if (Interrompe && Interrompe()) {
            r.interrompida = true;
            break;
        }
        r.processados = ++ordinal;
        const QString numFab = l.Texto(col::NUMFAB);
        const QString cnpjUsuario = l.Texto(col::CNPJUSUARIO);
        try {
            if (cnpj.isEmpty() || CnpjNumerico(cnpjUsuario) != cnpj) {
                ++r.ignorados;
                r.log << QStringLiteral("ECF %1: CNPJ do usuário %2 não é o do estabelecimento")
                             .arg(numFab, cnpjUsuario);
            } else if (numFab.isEmpty()) {
                ++r.ignorados;
                r.log << QStringLiteral("registro %1: ECF sem número de fabricação").arg(l.Texto(col::CODIGO));
            } else if (EcfCadastrada(numFab) != 0) {
                ++r.ignorados;
                r.log << QStringLiteral("ECF %1: já cadastrada").arg(numFab);
            } else {
                int codigo = 0;
                dm_.Unidade([&] {
                    codigo = Insere(DestinoEcfs(),
                                    {fb::Value(), fb::Value(int64_t(CodigoEstab.trimmed().toLongLong())),
                                     fb::Value(numFab), Texto(l[col::MFADIC]), Texto(l[col::TIPOECF]),
                                     Texto(l[col::MARCA]), Texto(l[col::MODELO]), Texto(l[col::VERSAOSB]),
                                     Texto(l[col::NUMUSUARIO])});
                });
                ecfs_.insert(numFab, codigo);
                ++r.escritos;
            }
        } catch (const std::exception& e) {
            r.falhas.append({l.Texto(col::CODIGO), consulta::TextoDoErro(e)});
        }
        if (Progresso) Progresso(ordinal, r);
    }
    return r;
}

ResumoTransfEcf TransfereEcfs::TransfereCupons(fb::Query& lista) {
    ResumoTransfEcf r;
    if (!lista.Active()) return r;
    // A list that keeps its rows (a grid's) is read again by a forward-only
    // statement of its own text, on its transaction, and left where it was:
    // the run then holds one coupon at a time, never the list's rows.
    std::unique_ptr<fb::Query> propria;
    fb::Query* fonte = &lista;
    if (!lista.UniDirectional()) {
        propria = std::make_unique<fb::Query>(lista.database(), &lista.transaction());
        propria->setUniDirectional(true);
        propria->SQL() = std::as_const(lista).SQL();
        for (int p = 0; p < lista.ParamCount(); ++p) propria->Params(p).value = lista.Params(p).value;
        propria->Open();
        fonte = propria.get();
        lista.First();
    }
    LeitorDeCupons<Linha> leitor(*fonte);
    std::vector<Linha> linhas;
    QString cupom;
    int ordinal = 0;
    // Each coupon is its own unit of work; the coupons written are committed
    // in groups, and at the end of the run however it ends.
    ConfirmacaoAgrupada grupos([this] { return dm_.tr(); }, CuponsPorConfirmacao, SegundosPorConfirmacao);
    while (leitor.Proximo(linhas, cupom)) {
        std::vector<const Linha*> itens;
        for (const Linha& l : linhas)
            if (l[col::TDM_CODCUPOM].isNull()) itens.push_back(&l);
        if (itens.empty()) continue;
        if (Interrompe && Interrompe()) {
            r.interrompida = true;
            break;
        }
        r.processados = ++ordinal;
        try {
            TransfereCupom(itens, r);
            grupos.Conta();
        } catch (const std::exception& e) {
            r.falhas.append({cupom, consulta::TextoDoErro(e)});
        }
        grupos.ConfirmaSeDevido();
        if (Progresso) Progresso(ordinal, r);
    }
    grupos.Confirma();
    return r;
}

void TransfereEcfs::TransfereCupom(const std::vector<const Linha*>& itens, ResumoTransfEcf& r) {
    const Linha& c = *itens.front();
    const QString numFab = c.Texto(col::NUMFAB);
    const int ecf = numFab.isEmpty() ? 0 : EcfCadastrada(numFab);
    if (ecf == 0) {
        ++r.ignorados;
        r.log << QStringLiteral("cupom %1: ECF %2 não cadastrada (transporte as ECFs primeiro)")
                     .arg(c.Texto(col::CODCUPOM), numFab);
        return;
    }
    // What this coupon teaches the run, kept only once it is committed.
    QHash<QString, int> novos;
    int escritos = 0;
    dm_.Unidade(
        [&] {
        const int casasVlrCupom = Casas(c[col::DECIMAISVLR], 2, "DECIMAISVLR");
        const int codigoCupom = Insere(
            DestinoCupons(),
            {fb::Value(), fb::Value(int64_t(ecf)), c[col::CODCUPOM], Texto(c[col::NUMFAB]), Texto(c[col::MFADIC]),
             Texto(c[col::MODELO]), Texto(c[col::NUMUSUARIO]), Texto(c[col::NUMDOCTO]), c[col::COO],
             c[col::DATAINIEMISSAO], Divide(c[col::SUBTOTDOCTO], casasVlrCupom, 2),
             Divide(c[col::DESCSUBTOTDOCTO], casasVlrCupom, 2), Texto(c[col::TIPODESCDOCTO]),
             Divide(c[col::ACRESSUBTOTDOCTO], casasVlrCupom, 2), Texto(c[col::TIPOACRESDOCTO]),
             Divide(c[col::TOTLIQUIDO], casasVlrCupom, 2), Texto(c[col::INDICACANCELA]),
             Texto(c[col::ORDEMDESCACRES]), Texto(c[col::NOMEADQUIR]), Texto(c[col::CPFCNPJADQUIR])});
        for (const Linha* item : itens) {
            const Linha& l = *item;
            const int casasQte = Casas(l[col::DECIMAISQTE], 3, "DECIMAISQTE");
            const int casasVlr = Casas(l[col::DECIMAISVLR], 2, "DECIMAISVLR");
            const QString descricao = l.Texto(col::DESCRICAO);
            const QString unidade = l.Texto(col::UNIDADE);
            const QString chave = descricao + QLatin1Char('\x1f') + unidade;
            int produto = novos.value(chave);
            if (produto == 0) produto = ProdutoCadastrado(descricao, unidade);
            if (produto == 0) {
                produto = Insere(DestinoProdutos(),
                                 {fb::Value(), fb::Value(descricao), unidade.isEmpty() ? fb::Value() : fb::Value(unidade)});
                Insere(DestinoTributacao(), {fb::Value(), fb::Value(int64_t(produto)), fb::Value(QDate(1900, 1, 1))});
                novos.insert(chave, produto);
            }
            Insere(DestinoItens(),
                   {fb::Value(), fb::Value(int64_t(codigoCupom)), Texto(l[col::TIPO]), Texto(l[col::NUMFAB]),
                    Texto(l[col::MODELO]), l[col::NUMUSUARIO], l[col::COO], l[col::CCF_CVC_CBP],
                    fb::Value(int64_t(produto)), Divide(l[col::QUANTIDADE], casasQte, -1),
                    Divide(l[col::VLRUNITARIO], casasVlr, 2), Divide(l[col::VLRTOTLIQ], casasVlr, casasVlr)});
            ++escritos;
        }
        },
        false);
    for (auto n = novos.constBegin(); n != novos.constEnd(); ++n) produtos_.insert(n.key(), n.value());
    ++r.escritos;
    r.itens += escritos;
    r.produtos += int(novos.size());
}
