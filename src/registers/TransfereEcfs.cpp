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

}  // namespace

// One row of a list: its columns by name, the first of a name kept (the
// item's, where the item and its coupon share one).
struct TransfereEcfs::Linha {
    QHash<QString, fb::Value> v;
    fb::Value operator[](const char* nome) const { return v.value(QLatin1String(nome)); }
    QString Texto(const char* nome) const { return v.value(QLatin1String(nome)).toString().trimmed(); }
};

namespace {

template <class L>
std::vector<L> LeLinhas(fb::Query& q) {
    std::vector<L> r;
    if (!q.Active()) return r;
    for (q.First(); !q.Eof(); q.Next()) {
        L l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const fb::Field f = q.Fields(i);
            if (!l.v.contains(f.FieldName())) l.v.insert(f.FieldName(), f.value());
        }
        r.push_back(std::move(l));
    }
    q.First();
    return r;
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

int TransfereEcfs::Insere(const QString& tabela, const QStringList& colunas, const std::vector<fb::Value>& valores,
                          bool devolveChave) {
    // The key from the table's generator, drawn by the INSERT itself (as the
    // table's key procedure would draw it).
    QStringList marcas{QStringLiteral("GEN_ID( \"") + Rotinasfirebird::NomeGenerator(tabela) + QStringLiteral("\", 1 )")};
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    fb::BoundCommand& c =
        Comando(QStringLiteral("insere ") + tabela,
                QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( CODIGO, ") +
                    colunas.join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES ( ") +
                    marcas.join(QStringLiteral(", ")) + QStringLiteral(" )") +
                    (devolveChave ? QStringLiteral(" RETURNING CODIGO") : QString()));
    if (!devolveChave) {
        c.Execute(valores);
        return 0;
    }
    const std::vector<fb::Value> r = c.FirstRow(valores);
    if (r.empty()) throw ErroConsulta(QStringLiteral("nenhuma chave nova para ") + tabela);
    return int(r.front().toInt64());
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
    const QString chave = descricao + QLatin1Char('\x1f') + unidade;
    const auto achado = produtos_.constFind(chave);
    if (achado != produtos_.constEnd()) return *achado;
    // A product registered without a unit is the one an empty unit names.
    std::vector<fb::Value> r;
    if (unidade.isEmpty())
        r = Comando(QStringLiteral("produto sem unidade"),
                    QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + kProdutos +
                        QStringLiteral(" WHERE DESCRICAO = ? AND UNIDADE IS NULL ORDER BY CODIGO"))
                .FirstRow({fb::Value(descricao)});
    else
        r = Comando(QStringLiteral("produto"), QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + kProdutos +
                                                   QStringLiteral(" WHERE DESCRICAO = ? AND UNIDADE = ? ORDER BY CODIGO"))
                .FirstRow({fb::Value(descricao), fb::Value(unidade)});
    const int codigo = r.empty() ? 0 : int(r.front().toInt64());
    if (codigo != 0) produtos_.insert(chave, codigo);
    return codigo;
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
        const QString numFab = l.Texto("NUMFAB");
        const QString cnpjUsuario = l.Texto("CNPJUSUARIO");
        try {
            if (cnpj.isEmpty() || CnpjNumerico(cnpjUsuario) != cnpj) {
                ++r.ignorados;
                r.log << QStringLiteral("ECF %1: CNPJ do usuário %2 não é o do estabelecimento")
                             .arg(numFab, cnpjUsuario);
            } else if (numFab.isEmpty()) {
                ++r.ignorados;
                r.log << QStringLiteral("registro %1: ECF sem número de fabricação").arg(l.Texto("CODIGO"));
            } else if (EcfCadastrada(numFab) != 0) {
                ++r.ignorados;
                r.log << QStringLiteral("ECF %1: já cadastrada").arg(numFab);
            } else {
                int codigo = 0;
                dm_.Unidade([&] {
                    codigo = Insere(kEcfs,
                           {QStringLiteral("CODESTAB"), QStringLiteral("NUMFAB"),
                            QStringLiteral("MFADIC"), QStringLiteral("TIPOECF"), QStringLiteral("MARCA"),
                            QStringLiteral("MODELO"), QStringLiteral("VERSAOSB"), QStringLiteral("NUMUSUARIO")},
                           {fb::Value(int64_t(CodigoEstab.trimmed().toLongLong())),
                            fb::Value(numFab), Texto(l["MFADIC"]), Texto(l["TIPOECF"]), Texto(l["MARCA"]),
                            Texto(l["MODELO"]), Texto(l["VERSAOSB"]), Texto(l["NUMUSUARIO"])},
                           true);
                });
                ecfs_.insert(numFab, codigo);
                ++r.escritos;
            }
        } catch (const std::exception& e) {
            r.falhas.append({l.Texto("CODIGO"), consulta::TextoDoErro(e)});
        }
        if (Progresso) Progresso(ordinal, r);
    }
    return r;
}

ResumoTransfEcf TransfereEcfs::TransfereCupons(fb::Query& lista) {
    ResumoTransfEcf r;
    const std::vector<Linha> linhas = LeLinhas<Linha>(lista);
    int ordinal = 0;
    // Each coupon is its own unit of work; the coupons written are committed
    // in groups, and at the end of the run however it ends.
    ConfirmacaoAgrupada grupos([this] { return dm_.tr(); }, CuponsPorConfirmacao, SegundosPorConfirmacao);
    for (size_t i = 0; i < linhas.size();) {
        // The items of one coupon follow each other.
        size_t fim = i + 1;
        const QString cupom = linhas[i].Texto("CODCUPOM");
        while (fim < linhas.size() && linhas[fim].Texto("CODCUPOM") == cupom) ++fim;
        std::vector<Linha> itens;
        for (size_t k = i; k < fim; ++k)
            if (linhas[k]["TDM_CODCUPOM"].isNull()) itens.push_back(linhas[k]);
        i = fim;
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

void TransfereEcfs::TransfereCupom(const std::vector<Linha>& itens, ResumoTransfEcf& r) {
    const Linha& c = itens.front();
    const QString numFab = c.Texto("NUMFAB");
    const int ecf = numFab.isEmpty() ? 0 : EcfCadastrada(numFab);
    if (ecf == 0) {
        ++r.ignorados;
        r.log << QStringLiteral("cupom %1: ECF %2 não cadastrada (transporte as ECFs primeiro)")
                     .arg(c.Texto("CODCUPOM"), numFab);
        return;
    }
    // What this coupon teaches the run, kept only once it is committed.
    QHash<QString, int> novos;
    int escritos = 0;
    dm_.Unidade(
        [&] {
        const int casasVlrCupom = Casas(c["DECIMAISVLR"], 2, "DECIMAISVLR");
        const int codigoCupom = Insere(kCupons,
               {QStringLiteral("CODECF"), QStringLiteral("TDM_CODCUPOM"),
                QStringLiteral("NUMFAB"), QStringLiteral("MFADIC"), QStringLiteral("MODELO"),
                QStringLiteral("NUMUSUARIO"), QStringLiteral("NUMDOCTO"), QStringLiteral("COO"),
                QStringLiteral("DATAINIEMISSAO"), QStringLiteral("SUBTOTDOCTO"), QStringLiteral("DESCSUBTOTDOCTO"),
                QStringLiteral("TIPODESCDOCTO"), QStringLiteral("ACRESSUBTOTDOCTO"), QStringLiteral("TIPOACRESDOCTO"),
                QStringLiteral("TOTLIQUIDO"), QStringLiteral("INDICACANCELA"), QStringLiteral("ORDEMDESCACRES"),
                QStringLiteral("NOMEADQUIR"), QStringLiteral("CPFCNPJADQUIR")},
               {fb::Value(int64_t(ecf)), c["CODCUPOM"], Texto(c["NUMFAB"]),
                Texto(c["MFADIC"]), Texto(c["MODELO"]), Texto(c["NUMUSUARIO"]), Texto(c["NUMDOCTO"]), c["COO"],
                c["DATAINIEMISSAO"], Divide(c["SUBTOTDOCTO"], casasVlrCupom, 2),
                Divide(c["DESCSUBTOTDOCTO"], casasVlrCupom, 2), Texto(c["TIPODESCDOCTO"]),
                Divide(c["ACRESSUBTOTDOCTO"], casasVlrCupom, 2), Texto(c["TIPOACRESDOCTO"]),
                Divide(c["TOTLIQUIDO"], casasVlrCupom, 2), Texto(c["INDICACANCELA"]), Texto(c["ORDEMDESCACRES"]),
                Texto(c["NOMEADQUIR"]), Texto(c["CPFCNPJADQUIR"])},
               true);
        for (const Linha& l : itens) {
            const int casasQte = Casas(l["DECIMAISQTE"], 3, "DECIMAISQTE");
            const int casasVlr = Casas(l["DECIMAISVLR"], 2, "DECIMAISVLR");
            const QString descricao = l.Texto("DESCRICAO");
            const QString unidade = l.Texto("UNIDADE");
            const QString chave = descricao + QLatin1Char('\x1f') + unidade;
            int produto = novos.value(chave);
            if (produto == 0) produto = ProdutoCadastrado(descricao, unidade);
            if (produto == 0) {
                produto = Insere(kProdutos, {QStringLiteral("DESCRICAO"), QStringLiteral("UNIDADE")},
                                 {fb::Value(descricao), unidade.isEmpty() ? fb::Value() : fb::Value(unidade)}, true);
                Insere(kTributacao,
                       {QStringLiteral("CODPRODSERV"), QStringLiteral("DATA_INI_VIG")},
                       {fb::Value(int64_t(produto)),
                        fb::Value(QDate(1900, 1, 1))});
                novos.insert(chave, produto);
            }
            Insere(kItens,
                   {QStringLiteral("CODCUPOM"), QStringLiteral("TIPO"),
                    QStringLiteral("NUMFAB"), QStringLiteral("MODELO"), QStringLiteral("NUMUSUARIO"),
                    QStringLiteral("COO"), QStringLiteral("CCF_CVC_CBP"), QStringLiteral("CODPRODSERV"),
                    QStringLiteral("QUANTIDADE"), QStringLiteral("VLRUNITARIO"), QStringLiteral("VLRTOTLIQ")},
                   {fb::Value(int64_t(codigoCupom)), Texto(l["TIPO"]),
                    Texto(l["NUMFAB"]), Texto(l["MODELO"]), l["NUMUSUARIO"], l["COO"], l["CCF_CVC_CBP"],
                    fb::Value(int64_t(produto)), Divide(l["QUANTIDADE"], casasQte, -1),
                    Divide(l["VLRUNITARIO"], casasVlr, 2), Divide(l["VLRTOTLIQ"], casasVlr, casasVlr)});
            ++escritos;
        }
        },
        false);
    for (auto n = novos.constBegin(); n != novos.constEnd(); ++n) produtos_.insert(n.key(), n.value());
    ++r.escritos;
    r.itens += escritos;
    r.produtos += int(novos.size());
}
