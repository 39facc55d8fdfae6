#include "editors/TransfereXmlNotaEnt.h"

#include "editors/LeituraAdiantada.h"
#include "editors/ParteExterior.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/audit/TotaisCaixa.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/ValueText.h"
#include "imports/nfe/RegistrosArmazemXml.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/TInfServico.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <string_view>

using consulta::ErroConsulta;
using Rotinasgerais::CompletaEsquerda;
using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;

namespace {

// Widths of the audit columns a text of the note can exceed.
constexpr int kLarguraDescricaoForn = 100;  // AUD_ENT001_ITENS.DESCRICAO_FORN; an NF-e xProd holds up to 120

// The values as the literal routines would write them, bound instead:
// a text empty or blank is NULL; a number keeps only what
// TrataNumeroFirebird keeps (digits, a leading minus, the decimal comma as
// the point) and is exact; a date is dd/mm/yyyy, empty for NULL.
fb::Value Texto(const QString& v) { return v.trimmed().isEmpty() ? fb::Value() : fb::Value(v); }
// A number written plainly, as the list gives its amounts: a minus sign in
// front, up to 18 digits and at most one decimal comma, nothing else. Gives
// what the rules above give for it, without building their text; false for
// any other text.
bool NumeroSimples(const QString& v, fb::Value& r) {
    qint64 n = 0;
    int digitos = 0, decimais = 0;
    bool negativo = false, virgula = false;
    for (const QChar c : v) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (++digitos > 18) return false;
            n = n * 10 + (c.unicode() - '0');
            if (virgula) ++decimais;
        } else if (c == QLatin1Char(',') && !virgula) {
            virgula = true;
        } else if (c == QLatin1Char('-') && !negativo && digitos == 0 && !virgula) {
            negativo = true;
        } else {
            return false;
        }
    }
    if (digitos == 0) return false;
    r = fb::Value(fb::Decimal{negativo ? -n : n, -decimais});
    return true;
}
fb::Value Numero(const QString& v) {
    if (fb::Value r; NumeroSimples(v, r)) return r;
    const QString t = TrataNumeroFirebird(v);
    if (t == QLatin1String("NULL")) return {};
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    const QString digitos = ponto < 0 ? t : t.left(ponto) + t.mid(ponto + 1);
    bool ok = false;
    const qlonglong n = digitos.toLongLong(&ok);
    // Beyond 18 digits the engine reads the text itself.
    if (!ok) return fb::Value(t);
    return fb::Value(fb::Decimal{n, ponto < 0 ? 0 : -int(t.size() - ponto - 1)});
}
// A date written as two digits of day and of month and four of year,
// separated by "/", the day first or the month first; any other text, or no
// such day, gives a null date. Reads what QDate::fromString reads with
// "dd/MM/yyyy" or "MM/dd/yyyy", without its parser's cost on every item.
QDate LeData(QStringView t, bool diaPrimeiro) {
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/')) return {};
    int numeros[3] = {0, 0, 0};
    const int inicio[3] = {0, 3, 6}, largura[3] = {2, 2, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = inicio[k]; i < inicio[k] + largura[k]; ++i) {
            if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return {};
            numeros[k] = numeros[k] * 10 + (t[i].unicode() - '0');
        }
    const int dia = diaPrimeiro ? numeros[0] : numeros[1];
    const int mes = diaPrimeiro ? numeros[1] : numeros[0];
    return QDate::isValid(numeros[2], mes, dia) ? QDate(numeros[2], mes, dia) : QDate();
}

fb::Value Data(const QString& v) {
    const QString t = TrataDataFirebird(v);  // refuses a text that is no date
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return {};
    return fb::Value(LeData(QStringView(t).mid(1, 10), false));
}
// The same for a value of the store as it was read: a number or a date
// already in its type is bound as it is, what the text rules would give for
// its text; anything else goes through its text.
bool Branco(const QString& t) {
    for (const QChar c : t)
        if (!c.isSpace()) return false;
    return true;
}
fb::Value Texto(const fb::Value& v) {
    if (const auto* t = std::get_if<QString>(&v.storage())) return Branco(*t) ? fb::Value() : v;
    return Texto(v.toString());
}
fb::Value Numero(const fb::Value& v) {
    if (v.isNull()) return {};
    if (std::holds_alternative<int64_t>(v.storage()) || std::holds_alternative<fb::Decimal>(v.storage())) return v;
    return Numero(v.toString());
}
fb::Value Data(const fb::Value& v) {
    if (v.isNull()) return {};
    if (const auto* d = std::get_if<QDate>(&v.storage())) return d->isValid() ? v : fb::Value();
    return Data(v.toString());
}
fb::Value Inteiro(qint64 v) { return fb::Value(int64_t(v)); }
fb::Value Nulo() { return {}; }

// The columns of the store's items the run writes, CODIGONFE first.
constexpr const char* kColunasItem[] = {
    "CODIGONFE", "CFOP", "CPROD", "CSOSN", "CST", "DATAEMI", "EMIT_CNPJ_CPF", "EMIT_MUNIC", "EMIT_UF", "IDDET", "MODBC",
    "MODBCST", "MOTDESICMS", "NCM", "NITEM", "ORIG", "PBCOP", "PCREDSN", "PICMS", "PICMSST", "PMVAST", "PREDBC",
    "PREDBCST", "QCOM", "UCOM", "UFST", "VBC", "VBCST", "VBCSTDEST", "VBCSTRET", "VCREDICMSSN", "VDESC", "VFRETE",
    "VICMS", "VICMSST", "VICMSSTDEST", "VICMSSTRET", "VOUTRO", "VPROD", "VSEG", "VUNCOM", "XPROD"};
constexpr size_t kNumColunasItem = std::size(kColunasItem);

// The place of a column in an item, found when the program is compiled.
consteval size_t C(std::string_view nome) {
    for (size_t i = 0; i < kNumColunasItem; ++i)
        if (nome == kColunasItem[i]) return i;
    throw "coluna fora da lista dos ítens";
}

// A text of the dataset's current row.
QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }


}  // namespace

fb::Value NumeroDaTransferencia(const QString& texto) { return Numero(texto); }

bool FaixaDeCodigos(const std::vector<NotaXmlListada>& notas, size_t inicio, int quantas, qint64& de, qint64& ate) {
    std::vector<qint64> codigos;
    for (size_t p = inicio; p < notas.size() && p < inicio + size_t(std::max(quantas, 0)); ++p) {
        const QString t = notas[p].CODIGONFE.trimmed();
        if (t.isEmpty() || t.size() > 18) return false;
        qint64 n = 0;
        for (const QChar ch : t) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
            n = n * 10 + (ch.unicode() - '0');
        }
        codigos.push_back(n);
    }
    if (codigos.empty()) return false;
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    de = codigos.front();
    ate = codigos.back();
    return ate - de + 1 == qint64(codigos.size());
}

namespace {

NotaXmlListada NotaDaLinha(const fb::Query& q) {
    NotaXmlListada n;
    n.ID = Campo(q, "ID");
    n.DEST_CNPJ = Campo(q, "DEST_CNPJ");
    n.CODIGONFE = Campo(q, "CODIGONFE");
    n.TPNF = Campo(q, "TPNF");
    n.DEMI = Campo(q, "DEMI");
    n.ENDEREMIT_UF = Campo(q, "ENDEREMIT_UF");
    n.NATOP = Campo(q, "NATOP");
    n.MOD = Campo(q, "MOD");
    n.SERIE = Campo(q, "SERIE");
    n.NNF = Campo(q, "NNF");
    n.TOT_VBC = Campo(q, "TOT_VBC");
    n.TOT_VICMS = Campo(q, "TOT_VICMS");
    n.TOT_VBCST = Campo(q, "TOT_VBCST");
    n.TOT_VST = Campo(q, "TOT_VST");
    n.TOT_VPROD = Campo(q, "TOT_VPROD");
    n.TOT_VFRETE = Campo(q, "TOT_VFRETE");
    n.TOT_VSEG = Campo(q, "TOT_VSEG");
    n.TOT_VNF = Campo(q, "TOT_VNF");
    n.TOT_VIPI = Campo(q, "TOT_VIPI");
    n.CODIMPORTACAO = Campo(q, "CODIMPORTACAO");
    n.EMIT_CNPJ = Campo(q, "EMIT_CNPJ");
    return n;
}

}  // namespace

std::vector<NotaXmlListada> LeNotasListadas(fb::Query& q) {
    std::vector<NotaXmlListada> r;
    if (!q.Active()) return r;
    for (q.First(); !q.Eof(); q.Next()) r.push_back(NotaDaLinha(q));
    q.First();
    return r;
}

LeitorNotasListadas::LeitorNotasListadas(fb::Query& lista) : lista_(&lista) {
    if (!lista.Active()) return;
    if (lista.CanFetchMore() && !lista.Filtered()) {
        copia_ = lista.ForwardOnlyCopy();
        copia_->Open();
        atual_ = copia_.get();
    } else {
        atual_ = &lista;
    }
}

LeitorNotasListadas::~LeitorNotasListadas() {
    try {
        copia_.reset();
        if (atual_ == lista_ && lista_->Active() && !lista_->UniDirectional()) lista_->First();
    } catch (...) {
    }
}

bool LeitorNotasListadas::Proximas(int quantas, std::vector<NotaXmlListada>& lote) {
    lote.clear();
    if (!atual_) return false;
    fb::Query& q = *atual_;
    if (primeira_) {
        primeira_ = false;
        if (&q == lista_ && !q.UniDirectional()) q.First();
    } else if (!q.Eof()) {
        q.Next();
    }
    for (int n = std::max(1, quantas); !q.Eof();) {
        lote.push_back(NotaDaLinha(q));
        if (int(lote.size()) >= n) break;
        q.Next();
    }
    return !lote.empty();
}

int LeitorNotasListadas::Conta(fb::Query& lista) {
    return fb::ForEachRow(lista, [](const fb::Query&) {});
}

QStringList ResumoTransfXml::Linhas() const {
    QStringList l;
    if (interrompida)
        l << QStringLiteral("transferência interrompida pelo usuário após %1 nota(s) da lista").arg(processadas);
    l << QStringLiteral("notas transferidas: %1").arg(notas);
    l << QStringLiteral("ítens transferidos: %1").arg(itens);
    if (jaTransferidas > 0)
        l << Rotinasgerais::Str(jaTransferidas) + QStringLiteral(" tentativas de importar arquivos XMLs já importados");
    if (outrosEstab > 0)
        l << Rotinasgerais::Str(outrosEstab) + QStringLiteral(" arquivos XMLs não peretencem a este estabelecimento");
    l << QStringLiteral("emitentes cadastrados: %1").arg(emitentes);
    l << QStringLiteral("produtos criados: %1").arg(produtos);
    l << QStringLiteral("vínculos de produtos criados: %1").arg(vinculos);
    l << QStringLiteral("ítens sem tributação vigente na data de emissão (COD_PROD_TRIB 0): %1").arg(itensSemTrib);
    l << QStringLiteral("ítens cujo CFOP não tem par na conversão (CFOP vazio): %1").arg(itensSemCfop);
    l << LinhasNaoAutorizadas(naoAutorizadas);
    l << QStringLiteral("notas não transferidas por falha: %1").arg(falhas.size());
    for (const auto& f : falhas) l << QStringLiteral("  CODIGONFE ") + f.first + QStringLiteral(": ") + f.second;
    return l;
}

TransfereXmlNotaEnt::TransfereXmlNotaEnt(Tdmarquivos& consultas, Tdmxmlfb2& armazem)
    : CodigoEstab(servico.Estab.CODIGO),
      CnpjEstab(servico.Estab.CNPJ),
      DataInicio(servico.Exerc.DATAINICIO),
      Aliquota(AliqPadraoProdXml()),
      dm_(consultas),
      xml_(armazem) {}

TransfereXmlNotaEnt::~TransfereXmlNotaEnt() = default;

qint64 TransfereXmlNotaEnt::ProximaChave(const QString& tabela, qint64 quantas) {
    BlocoChaves& b = blocos_[tabela];
    if (b.proxima > b.ultima) {
        if (!b.reserva) {
            if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
            b.reserva = std::make_unique<fb::BoundCommand>(
                *dm_.db(), *dm_.tr(),
                QStringLiteral("SELECT GEN_ID( \"") + Rotinasfirebird::NomeGenerator(tabela) +
                    QStringLiteral("\", CAST( ? AS INTEGER ) ) FROM RDB$DATABASE"));
        }
        const qint64 n = std::max<qint64>(1, quantas);
        const std::vector<fb::Value> linha = b.reserva->FirstRow({Inteiro(n)});
        if (linha.empty()) throw ErroConsulta(QStringLiteral("o gerador de ") + tabela + QStringLiteral(" não deu chave"));
        b.ultima = linha[0].toInt64();
        b.proxima = b.ultima - n + 1;
    }
    return b.proxima++;
}

namespace {

// A text made ready for its parameter as the engine takes it: for a text
// parameter (largura its characters), cut to them when only blanks pass them,
// and otherwise bound whole (refused when too long); for a number parameter,
// the number it holds with every decimal it has (the statement rounds it to
// its column), and a text that holds no number fails the row. Gives the
// value to bind: v itself when nothing changes, or what it becomes, kept in
// feito.
const fb::Value& ParaOParametro(const fb::Value& v, int largura, size_t posicao, fb::Value& feito) {
    const auto* t = std::get_if<QString>(&v.storage());
    if (!t) return v;
    if (largura > 0) {
        if (t->size() <= largura) return v;
        for (qsizetype i = largura; i < t->size(); ++i)
            if (t->at(i) != QLatin1Char(' ')) return v;
        feito = fb::Value(t->left(largura));
        return feito;
    }
    const QString limpo = t->trimmed();
    const qsizetype separador = std::max(limpo.indexOf(QLatin1Char(',')), limpo.indexOf(QLatin1Char('.')));
    const int decimais = separador < 0 ? 0 : int(limpo.size() - separador - 1);
    int64_t n = 0;
    if (!text::ParseDecimal(limpo, -decimais, n))
        throw ErroConsulta(QStringLiteral("'%1' não é um número válido (parâmetro %2)").arg(*t).arg(posicao + 1));
    feito = fb::Value(fb::Decimal{n, -decimais});
    return feito;
}

}  // namespace

void TransfereXmlNotaEnt::Insercao(const QString& tabela, Valores valores, std::optional<qint64> chave) {
    ComandoInsercao& c = insercoes_[tabela];
    if (!c.comando) {
        if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
        QStringList colunas, marcas;
        if (chave) colunas << QStringLiteral("CODIGO"), marcas << QStringLiteral("?");
        for (const auto& v : valores) {
            colunas << QLatin1String(v.first);
            marcas << QStringLiteral("?");
        }
        c.comando = std::make_unique<fb::BoundCommand>(
            *dm_.db(), *dm_.tr(),
            QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(" ) VALUES ( ") + marcas.join(QStringLiteral(", ")) + QStringLiteral(" )"));
        c.larguras.clear();
        for (int i = 0; i < c.comando->ParamCount(); ++i) c.larguras.push_back(c.comando->TextWidth(i));
    }
    // Each value is bound where it is; only a key and a value made ready
    // for its parameter are kept here.
    const size_t n = valores.size() + (chave ? 1 : 0);
    if (n != c.larguras.size())
        throw ErroConsulta(QStringLiteral("número de colunas da inserção em ") + tabela + QStringLiteral(" mudou"));
    c.feitos.resize(n);
    c.ponteiros.resize(n);
    size_t i = 0;
    if (chave) {
        c.feitos[0] = Inteiro(*chave);
        c.ponteiros[0] = &c.feitos[0];
        i = 1;
    }
    for (const auto& v : valores) {
        c.ponteiros[i] = &ParaOParametro(v.second, c.larguras[i], i, c.feitos[i]);
        ++i;
    }
    c.comando->Execute(c.ponteiros.data(), n);
}

void TransfereXmlNotaEnt::Insere(const QString& tabela, Valores valores) { Insercao(tabela, valores, std::nullopt); }

int TransfereXmlNotaEnt::InsereComChave(const QString& tabela, qint64 bloco, Valores valores) {
    const qint64 chave = ProximaChave(tabela, bloco);
    Insercao(tabela, valores, chave);
    return int(chave);
}

int TransfereXmlNotaEnt::CodigoTributacao(const QString& produto, const QString& emissao, bool& criadoNaExecucao) {
    // A product this run made has one row, from the exercise start with no end.
    const auto novo = tribNovos_.constFind(produto);
    criadoNaExecucao = novo != tribNovos_.constEnd();
    if (criadoNaExecucao) {
        const QDate inicio = LeData(DataInicio.trimmed(), true);
        const QDate data = LeData(emissao.trimmed(), true);
        if (!data.isValid()) return dm_.PegaDadosTribProduto(produto, emissao).CODIGO;  // its own refusal
        return inicio.isValid() && inicio <= data ? *novo : 0;
    }
    const QString chave = produto + QLatin1Char('|') + emissao;
    const auto achado = tribAchados_.constFind(chave);
    if (achado != tribAchados_.constEnd()) return *achado;
    const QDate data = LeData(emissao.trimmed(), true);
    if (!data.isValid()) return dm_.PegaDadosTribProduto(produto, emissao).CODIGO;  // its own refusal
    // Of the rows in force on the date, the one that started last, and of
    // those the highest code.
    const VigenciaTrib* vigente = nullptr;
    for (const VigenciaTrib& v : TributacoesDoProduto(produto)) {
        if (!v.inicio.isValid() || v.inicio > data || (v.fim.isValid() && v.fim < data)) continue;
        if (!vigente || v.inicio > vigente->inicio || (v.inicio == vigente->inicio && v.codigo > vigente->codigo))
            vigente = &v;
    }
    return vigente ? vigente->codigo : 0;
}

const std::vector<TransfereXmlNotaEnt::VigenciaTrib>& TransfereXmlNotaEnt::TributacoesDoProduto(
    const QString& produto) {
    auto achou = tribDoProduto_.constFind(produto);
    if (achou != tribDoProduto_.cend()) return *achou;
    const QString erro = QStringLiteral("ERRO ROTINA Tdmarquivos::PegaDadosTribProduto \n");
    if (!tribProduto_) {
        if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
        tribProduto_ = std::make_unique<fb::Query>(*dm_.db(), dm_.tr());
        tribProduto_->setUniDirectional(true);
        tribProduto_->SQL() << QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG FROM AUD_11_CADPRODTRIB")
                            << QStringLiteral("WHERE CODPRODSERV = ?");
        try {
            tribProduto_->Prepare();
        } catch (const std::exception& e) {
            tribProduto_.reset();
            throw ErroConsulta(erro + consulta::TextoDoErro(e));
        }
    }
    fb::Query& q = *tribProduto_;
    std::vector<VigenciaTrib> linhas;
    try {
        q.Params(0).value = Numero(consulta::InteiroSql(produto));  // refuses what is no integer
        for (q.Open(); !q.Eof(); q.Next())
            linhas.push_back({q.Fields(1).IsNull() ? QDate() : q.Fields(1).AsDate(),
                              q.Fields(2).IsNull() ? QDate() : q.Fields(2).AsDate(), q.Fields(0).AsInteger()});
        q.Close();
    } catch (const ErroConsulta&) {
        q.Close();
        throw;
    } catch (const std::exception& e) {
        q.Close();
        throw ErroConsulta(erro + consulta::TextoDoErro(e));
    }
    return *tribDoProduto_.insert(produto, std::move(linhas));
}

bool TransfereXmlNotaEnt::EmissaoPropria(const NotaXmlListada& n) const {
    return n.TPNF.trimmed() == QLatin1String("0") &&
           CompletaEsquerda(n.EMIT_CNPJ.trimmed(), 14, QLatin1Char('0')) ==
               cnpjEstab14_;
}

TransfereXmlNotaEnt::Destino TransfereXmlNotaEnt::Classifica(const NotaXmlListada& n) {
    if (posicao_ >= chavesAte_) LeChavesAdiante();
    if (chavesNaAuditoria_.contains(n.ID.trimmed())) return Destino::JaTransferida;
    // The establishment's own entry is addressed to its counterpart.
    if (EmissaoPropria(n)) return Destino::Transferir;
    if (CompletaEsquerda(n.DEST_CNPJ.trimmed(), 15, QLatin1Char('0')) !=
        cnpjEstab15_)
        return Destino::OutroEstab;
    return Destino::Transferir;
}

namespace {

// Adds to chaves the access keys of the notes from `inicio` that audit entry
// notes carry, read with q, prepared with one parameter per note of a group.
// An empty key, and a place past the end of the list, is NULL, which no
// note's key equals.
void LeChaves(fb::Query& q, const std::vector<NotaXmlListada>& notas, size_t inicio, int quantas, QSet<QString>& chaves) {
    const QString erro = QStringLiteral("erro rotina dmarquivos::NotaEntJaTranspXml: ");
    for (int i = 0; i < quantas; ++i) {
        const size_t p = inicio + size_t(i);
        q.Params(i).value = p < notas.size() ? Texto(notas[p].ID.trimmed()) : Nulo();
    }
    try {
        for (q.Open(); !q.Eof(); q.Next()) chaves.insert(q.Fields(0).AsString().trimmed());
        q.Close();
    } catch (const std::exception& e) {
        q.Close();
        throw ErroConsulta(erro + consulta::TextoDoErro(e));
    }
}

}  // namespace

void TransfereXmlNotaEnt::LeChavesAdiante() {
    if (!jaTransferidas_) jaTransferidas_ = dm_.PreparaNotaEntJaTranspXml(kNotasPorLeituraChaves);
    LeChaves(*jaTransferidas_, *notas_, posicao_, kNotasPorLeituraChaves, chavesNaAuditoria_);
    chavesAte_ = posicao_ + kNotasPorLeituraChaves;
}

namespace {

// The items of a group of notes of the list, by CODIGONFE, each the values
// of kColunasItem in the store's own types (NULL for a column the store
// lacks), in the order the store gives them.
struct GrupoItens {
    QHash<QString, std::vector<std::vector<fb::Value>>> itens;
    std::vector<char> presentes;  // by position: whether the store has the column
};

// Reads the items of the notes from `inicio` with lista, prepared with one
// parameter per note of a group (a place past the end of the list is NULL),
// or, when the notes' codes follow one another, with faixa, prepared with
// the first and the last: the same rows, read by one range of the store's
// index instead of one look-up per note.
void LeGrupo(fb::Query& lista, fb::Query* faixa, const std::vector<NotaXmlListada>& notas, size_t inicio, int quantas,
             GrupoItens& g) {
    const QString erro = QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe\n");
    qint64 de = 0, ate = 0;
    const bool porFaixa = faixa && FaixaDeCodigos(notas, inicio, quantas, de, ate);
    fb::Query& q = porFaixa ? *faixa : lista;
    if (porFaixa) {
        q.Params(0).value = Inteiro(de);
        q.Params(1).value = Inteiro(ate);
    } else {
        for (int i = 0; i < quantas; ++i) {
            const size_t p = inicio + size_t(i);
            q.Params(i).value = p < notas.size() ? Numero(notas[p].CODIGONFE) : Nulo();
        }
    }
    try {
        q.Open();
        // A column the store lacks fails the note that reads it.
        std::vector<int> posicoes;
        for (const char* nome : kColunasItem) posicoes.push_back(q.FieldIndex(QLatin1String(nome)));
        g.presentes.assign(kNumColunasItem, 0);
        for (size_t k = 0; k < kNumColunasItem; ++k) g.presentes[k] = posicoes[k] >= 0;
        if (posicoes[0] < 0) throw ErroConsulta(QStringLiteral("coluna CODIGONFE ausente nos ítens"));
        for (; !q.Eof(); q.Next()) {
            std::vector<fb::Value> item;
            item.reserve(posicoes.size());
            for (const int c : posicoes) item.push_back(c < 0 ? fb::Value() : q.Fields(c).value());
            const QString nota = item[0].toString().trimmed();
            g.itens[nota].push_back(std::move(item));
        }
        q.Close();
    } catch (const ErroConsulta&) {
        q.Close();
        throw;
    } catch (const std::exception& e) {
        q.Close();
        throw ErroConsulta(erro + consulta::TextoDoErro(e));
    }
}

}  // namespace

// The next group of items read on a connection of its own, by a thread of
// its own, while the run writes the notes of the group before it: the
// reading is then off the run's path. Only what the store has committed is
// read, as on the run's connection. A group it could not read, or when its
// connection did not open, is read again by the run itself, which then
// meets the failure, if any, as it always did; so is a group the connection
// has not begun when the run needs it (it may not be open yet, or its thread
// not yet run), which the run reads sooner than it would wait for it. The
// connection is closed when the run ends.
class TransfereXmlNotaEnt::LeituraAdiante {
public:
    LeituraAdiante(fb::ConnectParams parametros, QStringList sql, QStringList sqlFaixa,
                   const std::vector<NotaXmlListada>& notas)
        : leitura_([p = std::move(parametros), sql = std::move(sql), sqlFaixa = std::move(sqlFaixa),
                    &notas]() -> Leitura::Leitor {
              // The connection and its statements, closed on the thread when
              // it ends (the statements first).
              struct Conexao {
                  fb::Database db;
                  std::unique_ptr<fb::Query> q, qFaixa;
                  explicit Conexao(const fb::ConnectParams& p) : db(p) {}
              };
              auto c = std::make_shared<Conexao>(p);
              c->db.Open();
              c->db.DefaultTransaction().StartTransaction();
              const auto prepara = [&c](const QStringList& texto) {
                  auto q = std::make_unique<fb::Query>(c->db, &c->db.DefaultTransaction());
                  q->setUniDirectional(true);
                  q->SQL() = texto;
                  q->Prepare();
                  return q;
              };
              c->q = prepara(sql);
              if (!sqlFaixa.isEmpty()) c->qFaixa = prepara(sqlFaixa);
              return [c, &notas](qint64 inicio) {
                  GrupoItens g;
                  LeGrupo(*c->q, c->qFaixa.get(), notas, size_t(inicio), kNotasPorLeituraItens, g);
                  return g;
              };
          }) {}

    // Asks for the group from inicio.
    void Pede(size_t inicio) { leitura_.Pede(qint64(inicio)); }
    // The group asked, when it was asked from inicio and read whole.
    bool Toma(size_t inicio, GrupoItens& g) { return leitura_.Toma(qint64(inicio), g); }
    // Nothing asked or kept, and no reading under way.
    void Cancela() { leitura_.Cancela(); }

private:
    using Leitura = LeituraAdiantada<GrupoItens>;
    Leitura leitura_;
};

void TransfereXmlNotaEnt::PreparaItens() {
    if (itensNotas_) return;
    QStringList colunas;
    for (const char* nome : kColunasItem) colunas << QLatin1String(nome);
    itensNotas_ = dm_.PreparaTranspItensXmlNfe(kNotasPorLeituraItens, colunas);
    itensFaixa_ = dm_.PreparaTranspItensXmlNfeFaixa(colunas);
}

void TransfereXmlNotaEnt::ComecaLeituraAdiante() {
    if (adiante_ || !itensNotas_ || !dm_.db()) return;
    fb::ConnectParams p = dm_.db()->params();
    p.forcedWrites = -1;  // the file is left as the run's connection keeps it
    adiante_ = std::make_unique<LeituraAdiante>(p, std::as_const(*itensNotas_).SQL(),
                                                itensFaixa_ ? std::as_const(*itensFaixa_).SQL() : QStringList(), *notas_);
}

bool TransfereXmlNotaEnt::TomaAdiante() {
    GrupoItens g;
    if (!adiante_ || !adiante_->Toma(posicao_, g)) return false;
    itensLidos_ = std::move(g.itens);
    colunasPresentes_ = std::move(g.presentes);
    itensAte_ = posicao_ + kNotasPorLeituraItens;
    PedeSeguinte();
    return true;
}

void TransfereXmlNotaEnt::PedeSeguinte() {
    // The next group is read while this one is written.
    if (itensAte_ >= notas_->size()) return;
    ComecaLeituraAdiante();
    if (adiante_) adiante_->Pede(itensAte_);
}

void TransfereXmlNotaEnt::LeItensAdiante() {
    PreparaItens();
    if (TomaAdiante()) return;
    itensLidos_.clear();
    GrupoItens g;
    LeGrupo(*itensNotas_, itensFaixa_.get(), *notas_, posicao_, kNotasPorLeituraItens, g);
    itensLidos_ = std::move(g.itens);
    colunasPresentes_ = std::move(g.presentes);
    itensAte_ = posicao_ + kNotasPorLeituraItens;
    PedeSeguinte();
}

namespace {

// A text as the engine compares it: blanks at its end do not count.
QString SemBrancosAoFim(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    return t.left(n);
}

}  // namespace

QString TransfereXmlNotaEnt::VinculoCadastrado(const QString& parte, const QString& cprod) {
    const QString erro = QStringLiteral("ERRO ROTINA Tdmarquivos::VinculoCadastrado\n");
    if (parte != parteDosVinculos_) {
        cnpjDosVinculos_ = consulta::InteiroSql(parte).toLongLong();  // refuses what is no integer
        parteDosVinculos_ = parte;
    }
    const qlonglong cnpj = cnpjDosVinculos_;
    // A blank code is linked to nothing.
    if (cprod.trimmed().isEmpty()) return QString();
    auto achou = vinculosDoFornecedor_.constFind(cnpj);
    if (achou == vinculosDoFornecedor_.cend()) {
        // All the supplier's links in one reading, instead of one reading
        // per code; of two links of one code, the first the engine gives,
        // as the reading of one code took it.
        if (!vinculo_) vinculo_ = dm_.PreparaVinculosDoFornecedor();
        fb::Query& q = *vinculo_;
        q.Params(0).value = Inteiro(cnpj);
        QHash<QString, QString> vinculos;
        try {
            q.Open();
            const int produto = q.FieldIndex(QStringLiteral("CODPROD"));
            const int codigo = q.FieldIndex(QStringLiteral("CNPJ_CODPROD"));
            for (; !q.Eof(); q.Next()) {
                if (q.Fields(codigo).IsNull()) continue;
                const QString k = SemBrancosAoFim(q.Fields(codigo).AsString());
                if (!vinculos.contains(k)) vinculos.insert(k, q.Fields(produto).AsString());
            }
            q.Close();
        } catch (const std::exception& e) {
            q.Close();
            throw ErroConsulta(erro + consulta::TextoDoErro(e));
        }
        achou = vinculosDoFornecedor_.insert(cnpj, std::move(vinculos));
    }
    return achou->value(SemBrancosAoFim(cprod));
}

bool TransfereXmlNotaEnt::EmitenteCadastrado(const QString& chave) {
    if (!cadastrado_) cadastrado_ = dm_.PreparaEmitenteCadastrado();
    fb::Query& q = *cadastrado_;
    bool cadastrado = false;
    try {
        q.Params(0).value = Inteiro(consulta::DigitosSql(chave).toLongLong());  // digits only
        q.Open();
        cadastrado = !q.Eof();
        q.Close();
    } catch (const std::exception& e) {
        q.Close();
        throw ErroConsulta(consulta::ErroDe("Aud_EmitenteCadastrado") + consulta::TextoDoErro(e));
    }
    return cadastrado;
}

void TransfereXmlNotaEnt::AbreArmazem() {
    if (armazemAberto_) return;
    if (!armazemFalhou_.isEmpty()) throw ErroConsulta(armazemFalhou_);
    try {
        armazemAberto_ = std::make_unique<Tdmarquivos::ArmazemXmlAberto>(xml_);
    } catch (const std::exception& e) {
        armazemFalhou_ = consulta::TextoDoErro(e);
        throw;
    }
}

ResumoTransfXml TransfereXmlNotaEnt::Executa(const std::vector<NotaXmlListada>& notas) {
    size_t dadas = 0;
    return ExecutaLotes([&](std::vector<NotaXmlListada>& lote) {
        const size_t ate = std::min(notas.size(), dadas + size_t(std::max(1, NotasPorLote)));
        lote.assign(notas.begin() + qsizetype(dadas), notas.begin() + qsizetype(ate));
        dadas = ate;
        return !lote.empty();
    });
}

ResumoTransfXml TransfereXmlNotaEnt::Executa(fb::Query& lista) {
    LeitorNotasListadas leitor(lista);
    return ExecutaLotes([&](std::vector<NotaXmlListada>& lote) { return leitor.Proximas(NotasPorLote, lote); });
}

ResumoTransfXml TransfereXmlNotaEnt::ExecutaLotes(const std::function<bool(std::vector<NotaXmlListada>&)>& proximo) {
    ResumoTransfXml r;
    armazemFalhou_.clear();
    // The store is closed again, when the run opened it, however the run ends.
    struct FechaArmazem {
        std::unique_ptr<Tdmxmlfb2::LeitorPartes>& partes;
        std::unique_ptr<Tdmarquivos::ArmazemXmlAberto>& a;
        ~FechaArmazem() {
            partes.reset();
            a.reset();
        }
    } fechaArmazem{partes_, armazemAberto_};
    // The statements on the audit's connection go with the run, which may
    // outlive the connection, and so do the keys left in the blocks: they are
    // never handed out by a later run. The batch goes too.
    struct LiberaComandos {
        TransfereXmlNotaEnt& t;
        ~LiberaComandos() {
            t.adiante_.reset();
            t.exterior_.reset();
            t.insercoes_.clear();
            t.blocos_.clear();
            t.tribProduto_.reset();
            std::vector<NotaXmlListada>().swap(t.lote_);
            t.chavesNaAuditoria_.clear();
            t.itensLidos_.clear();
        }
    } liberaComandos{*this};
    estabLido_.clear();
    // The establishment's CNPJ as the notes' CNPJs are compared with it.
    cnpjEstab14_ = CompletaEsquerda(CnpjEstab.trimmed(), 14, QLatin1Char('0'));
    cnpjEstab15_ = CompletaEsquerda(CnpjEstab.trimmed(), 15, QLatin1Char('0'));
    lote_.clear();
    notas_ = &lote_;
    chavesAte_ = itensAte_ = 0;
    chavesNaAuditoria_.clear();
    itensLidos_.clear();
    vinculosDoFornecedor_.clear();
    parteDosVinculos_.clear();
    cadastrado_.reset();
    tribDoProduto_.clear();
    int ordinal = 0;
    bool primeiro = true;
    ConfirmacaoAgrupada grupos([this] { return dm_.tr(); }, NotasPorConfirmacao, SegundosPorConfirmacao);
    while (!r.interrompida) {
        // The reading thread reads from the batch: it is left idle while the
        // batch changes, and what it read of the one before is dropped.
        if (adiante_) adiante_->Cancela();
        if (!proximo(lote_)) break;
        // Every note before the batch was written or failed: the keys ahead
        // are read from the audit again, which has those it wrote.
        chavesAte_ = itensAte_ = 0;
        chavesNaAuditoria_.clear();
        itensLidos_.clear();
        // A list of more than one group has its reading connection made
        // while the first notes are written; a statement that does not
        // prepare fails the first note that reads items, as it always did.
        if (primeiro && lote_.size() > size_t(kNotasPorLeituraItens)) {
            try {
                PreparaItens();
            } catch (const std::exception&) {
            }
            ComecaLeituraAdiante();
        }
        primeiro = false;
        for (posicao_ = 0; posicao_ < lote_.size(); ++posicao_) {
            const NotaXmlListada& n = lote_[posicao_];
            if (Interrompe && Interrompe()) {
                r.interrompida = true;
                break;
            }
            ++ordinal;
            r.processadas = ordinal;
            try {
                switch (Classifica(n)) {
                    case Destino::JaTransferida: ++r.jaTransferidas; break;
                    case Destino::OutroEstab: ++r.outrosEstab; break;
                    case Destino::Transferir:
                        TransfereNota(n, r);
                        grupos.Conta();
                        break;
                }
            } catch (const std::exception& e) {
                r.falhas.append({n.CODIGONFE, consulta::TextoDoErro(e)});
            }
            grupos.ConfirmaSeDevido();
            if (Progresso) Progresso(ordinal, r);
        }
    }
    grupos.Confirma();
    // The cash totals the notes' triggers added to, a row a day again.
    if (dm_.db()) CompactaTotaisCaixa(*dm_.db());
    return r;
}

void TransfereXmlNotaEnt::TransfereNota(const NotaXmlListada& n, ResumoTransfXml& r) {
    const bool propria = EmissaoPropria(n);
    // The counterpart: the recipient of the establishment's own entry, the
    // emitter of any other note.
    // A party already registered by this run's CNPJ needs no reading: its key
    // is the CNPJ the list shows. Otherwise the party's record gives it (its
    // CPF when it has no CNPJ) and the columns of a new register row.
    const QString cnpjListado = (propria ? n.DEST_CNPJ : n.EMIT_CNPJ).trimmed();
    const QString chaveListada = Rotinasgerais::SoDigitos(cnpjListado);
    TInfEmitDest2 parte;
    if (cnpjListado.isEmpty() || !registrados_.contains(chaveListada)) {
        AbreArmazem();
        if (!partes_) partes_ = std::make_unique<Tdmxmlfb2::LeitorPartes>(xml_);
        parte = propria ? partes_->Destinatario(n.CODIGONFE) : partes_->Emitente(n.CODIGONFE);
    }
    QString chaveParte = parte.Ok ? Rotinasgerais::SoDigitos(parte.CnpjOuCpf()) : chaveListada;
    // A party with neither is abroad (an import or export note): its key is
    // the register's foreign row, found or made in the note's unit of work.
    const bool exterior = chaveParte.isEmpty() && ParteDoExterior(parte);
    if (chaveParte.isEmpty() && !exterior)
        throw ErroConsulta(propria ? QStringLiteral("destinatário da nota sem CNPJ e sem CPF")
                                   : QStringLiteral("emitente da nota sem CNPJ e sem CPF"));
    const bool converteCfop = !propria && n.TPNF.trimmed() == QLatin1String("1") &&
                              n.EMIT_CNPJ.trimmed() != cnpjEstab14_;

    // The items in the order the store gives them.
    if (n.CODIGONFE.trimmed().isEmpty())
        throw ErroConsulta(
            QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe:\n Parametro seqnota não pode ser vazio"));
    if (posicao_ >= itensAte_) LeItensAdiante();
    const std::vector<std::vector<fb::Value>> linhas = itensLidos_.take(n.CODIGONFE.trimmed());
    // A note the audit cannot number is refused before anything is written.
    qint64 maiorNumero = 0;
    if (colunasPresentes_.size() == kNumColunasItem && colunasPresentes_[C("NITEM")])
        for (const auto& l : linhas) maiorNumero = std::max(maiorNumero, l.at(C("NITEM")).toString().trimmed().toLongLong());
    if (const QString motivo = MotivoItensDemais(qsizetype(linhas.size()), maiorNumero); !motivo.isEmpty())
        throw ErroConsulta(motivo);

    // Keys come from the tables' generators in blocks: the notes up to the
    // next commit; the items of this note and of the notes read ahead with
    // it, and at least one for each note left in the batch, up to 100; the
    // products (and their taxation rows and links) as many as the items read,
    // but never more than 100 beyond this note's own: products are few once
    // the suppliers' codes are known. A key left over when a note fails, or
    // when the run ends, is a gap, as a key drawn by a failed INSERT always
    // was.
    const qint64 blocoNotas =
        std::min<qint64>(std::max(1, NotasPorConfirmacao), qint64(notas_->size() - posicao_));
    qint64 blocoItens = qint64(linhas.size());
    for (const auto& adiante : std::as_const(itensLidos_)) blocoItens += qint64(adiante.size());
    const qint64 blocoProdutos = std::min(blocoItens, qint64(linhas.size()) + 100);
    blocoItens = std::max(blocoItens, std::min<qint64>(100, qint64(notas_->size() - posicao_)));

    ResumoTransfXml nota;
    // What this note teaches the run, kept only once it is committed.
    QHash<QString, QString> novosVinculos;
    QHash<QString, int> novasTrib, tribLidas;
    bool registrou = false;
    std::optional<std::optional<Tdmarquivos::RotaDoLocal>> rotaLida;
    dm_.Unidade([&] {
        if (exterior) {
            if (!dm_.db() || !dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
            if (!exterior_) exterior_ = std::make_unique<CadastroExterior>(*dm_.db(), *dm_.tr());
            bool cadastrou = false;
            chaveParte = QString::number(exterior_->Chave(parte, cadastrou));
            if (cadastrou) ++nota.emitentes;
            registrou = true;
        } else if (!registrados_.contains(chaveParte)) {
            if (!parte.Ok) throw ErroConsulta(QStringLiteral("dados do emitente não lidos"));
            if (!EmitenteCadastrado(chaveParte)) {
                Insere(QStringLiteral("AUD_04_EMIT_DESTIN"),
                       {{"CODIGO", Numero(chaveParte)},
                        {"INSCRICAO", Numero(parte.InscEstadualSoDigitos())},
                        {"IE_ST_QZ", Numero(parte.Iest)},
                        {"CNPJ", Numero(parte.Cnpj)},
                        {"NOME", Texto(parte.XNome)},
                        {"FANTASIA", Texto(parte.XFant)},
                        {"END_LOGRAD_TIPO", Nulo()},
                        {"END_LOGRAD_NOME", Texto(parte.XLgr)},
                        {"END_NUMERO", Texto(parte.Nro)},
                        {"END_COMPLEM", Texto(parte.XCpl)},
                        {"END_BAIRRO", Texto(parte.XBairro)},
                        {"END_CEP", Texto(parte.Cep)},
                        {"END_MUNICIPIO", Texto(parte.XMun)},
                        {"END_UF", Texto(parte.Uf)}});
                ++nota.emitentes;
            }
            registrou = true;
        }

        if (CodigoEstab != estabLido_) {
            estabNumero_ = Numero(consulta::InteiroSql(CodigoEstab));  // refuses what is no integer
            estabLido_ = CodigoEstab;
        }
        const fb::Value codigoEstab = estabNumero_;
        const fb::Value emissao = Data(n.DEMI);
        const QString entrada = dm_.DataEntradaNotaXml(n.DEMI, n.ENDEREMIT_UF);
        // The note's distance code and confirmed entry date, and its items'
        // date, written with them: the steps after the run would give them
        // the same by a second version of every note and item.
        std::optional<Tdmarquivos::RotaDoLocal> rota;
        if (const auto achada = rotas_.constFind(chaveParte); achada != rotas_.constEnd()) {
            rota = *achada;
        } else {
            if (!dm_.tr()) throw ErroConsulta(QStringLiteral("banco de dados da auditoria não atribuído"));
            rota = dm_.RotaDoRemetente(chaveParte, *dm_.tr());
            rotaLida = rota;
        }
        fb::Value confirmada;
        if (const auto* dia = std::get_if<QDate>(&emissao.storage()); rota && dia && dia->isValid())
            confirmada = fb::Value(dia->addDays(rota->horas / 24));
        const int codigoNota = InsereComChave(QStringLiteral("AUD_ENT000_NOTAS"), blocoNotas,
               {                {"CODIGOESTAB", codigoEstab},
                {"DATAEMISSAO", emissao},
                {"DATAENTRADA", entrada == n.DEMI ? emissao : Data(entrada)},
                {"CODIGONFE", Texto(n.CODIGONFE)},
                {"TPNF", Texto(n.TPNF)},
                {"NATOP", Texto(n.NATOP)},
                {"CHAVE_NFE", Texto(n.ID)},
                {"MODELO", Numero(n.MOD)},
                {"SERIE", Numero(n.SERIE)},
                {"NUMERO", Numero(n.NNF)},
                {"REMETENTE", Numero(chaveParte)},
                {"TOTBCICMS", Numero(n.TOT_VBC)},
                {"TOTICMS", Numero(n.TOT_VICMS)},
                {"TOTBCICMSST", Numero(n.TOT_VBCST)},
                {"TOTICMSST", Numero(n.TOT_VST)},
                {"TOTPRODUTOS", Numero(n.TOT_VPROD)},
                {"VLRFRETENOTA", Numero(n.TOT_VFRETE)},
                {"VLRSEGNOTA", Numero(n.TOT_VSEG)},
                {"VLRTOTNOTA", Numero(n.TOT_VNF)},
                {"TOTIPI", Numero(n.TOT_VIPI)},
                {"IMPXML_CODIGONFE", Numero(n.CODIGONFE)},
                {"CODIGO_REG_ORIG", Numero(n.CODIGONFE)},
                {"IMPXML_CODIMPORTA", Numero(n.CODIMPORTACAO)},
                {"CONTROLE", Nulo()},
                {"CODDISTA", rota ? Inteiro(rota->codigo) : Nulo()},
                {"DATAENT_CONFIRM", confirmada}});
        ++nota.notas;

        const std::vector<fb::Value>* item = nullptr;
        const auto Valor = [this, &item](size_t k) -> const fb::Value& {
            if (k >= colunasPresentes_.size() || !colunasPresentes_[k])
                throw ErroConsulta(QStringLiteral("coluna ") + QLatin1String(kColunasItem[k]) +
                                   QStringLiteral(" ausente nos ítens"));
            return item->at(k);
        };
        const auto Campo = [&Valor](size_t k) { return Valor(k).toString(); };
        for (const auto& linha : linhas) {
            item = &linha;
            const QString cprod = Campo(C("CPROD"));
            const QString ncm = Campo(C("NCM"));
            const QString par = chaveParte + QLatin1Char('|') + cprod;
            const auto novo = novosVinculos.constFind(par);
            QString produto = novo != novosVinculos.cend() ? *novo : vinculos_.value(par);
            if (produto.isEmpty()) {
                produto = VinculoCadastrado(chaveParte, cprod);
                if (!produto.isEmpty()) novosVinculos.insert(par, produto);
            }
            int tributacao = 0;
            if (produto.isEmpty()) {
                produto = QString::number(InsereComChave(QStringLiteral("AUD_11_CADPROD"), blocoProdutos,
                                                         {{"DESCRICAO", Texto(Campo(C("XPROD")))},
                                                          {"UNIDADE", Texto(Campo(C("UCOM")))},
                                                          {"NCM", Texto(ncm)}}));
                tributacao = InsereComChave(QStringLiteral("AUD_11_CADPRODTRIB"), blocoProdutos,
                                            {{"CODPRODSERV", Numero(produto)},
                                                              {"DATA_INI_VIG", Data(DataInicio)},
                                                              {"DATA_FIM_VIG", Nulo()},
                                                              {"RED_BC", Numero(QStringLiteral("0"))},
                                                              {"ALIQUOTA", fb::Value(Aliquota)},
                                                              {"COD_MVA", Nulo()},
                                                              {"COD_CATEGORIA", Nulo()},
                                                              {"NCM", Texto(ncm)},
                                                              {"COD_SUBGRUPO", Nulo()}});
                InsereComChave(QStringLiteral("AUD_12_VINC_PROD"), blocoProdutos, {{"CODPROD", Numero(produto)},
                                                            {"CNPJ", Numero(chaveParte)},
                                                            {"CNPJ_CODPROD", Texto(cprod)}});
                novosVinculos.insert(par, produto);
                novasTrib.insert(produto, tributacao);
                ++nota.produtos;
                ++nota.vinculos;
            } else {
                // The taxation row valid on the emission date; 0, counted, when none is.
                const auto novaAqui = novasTrib.constFind(produto);
                if (novaAqui != novasTrib.constEnd()) {
                    const QDate inicio = LeData(DataInicio.trimmed(), true);
                    const QDate data = LeData(n.DEMI.trimmed(), true);
                    tributacao = inicio.isValid() && data.isValid() && inicio <= data ? *novaAqui : 0;
                } else {
                    bool criado = false;
                    tributacao = CodigoTributacao(produto, n.DEMI, criado);
                    if (!criado) tribLidas.insert(produto + QLatin1Char('|') + n.DEMI, tributacao);
                }
                if (tributacao == 0) ++nota.itensSemTrib;
            }

            const QString cfopItem = Campo(C("CFOP"));
            QString cfop = cfopItem;
            if (converteCfop) {
                cfop = Geralbrevanton::CfopConvertido(cfopItem);
                if (cfop.isEmpty()) ++nota.itensSemCfop;
            }
            // The ICMS the item credits: none from an exempt, untaxed or
            // suspended group, whatever relief it states (the group's own
            // value stays in VICMS).
            const fb::Value credito = CstSemIcms(Valor(C("CST"))) ? Nulo() : Numero(Valor(C("VICMS")));
            InsereComChave(QStringLiteral("AUD_ENT001_ITENS"), blocoItens,
                   {{"CODIGONOTA", Inteiro(codigoNota)},
                    {"COD_PROD_TRIB", Inteiro(tributacao)},
                    {"CODPRODSERV", Numero(produto)},
                    {"EMIT_CNPJ_CPF", Numero(Valor(C("EMIT_CNPJ_CPF")))},
                    {"EMIT_UF", Texto(Valor(C("EMIT_UF")))},
                    {"EMIT_MUNIC", Texto(Valor(C("EMIT_MUNIC")))},
                    {"DATAEMI", Data(Valor(C("DATAEMI")))},
                    {"QUANTIDADE", Numero(Valor(C("QCOM")))},
                    {"VALORUNITPROD", Numero(Valor(C("VUNCOM")))},
                    {"VALORPRODUTO", Numero(Valor(C("VPROD")))},
                    {"VFRETE", Numero(Valor(C("VFRETE")))},
                    {"VSEG", Numero(Valor(C("VSEG")))},
                    {"VDESC_ITEM", Numero(Valor(C("VDESC")))},
                    {"VACRES_ITEM", Numero(QStringLiteral("0"))},
                    {"VOUTRO", Numero(Valor(C("VOUTRO")))},
                    {"COD_NO_FORNEC", Texto(cprod)},
                    {"DESCRICAO_FORN", Texto(Campo(C("XPROD")).left(kLarguraDescricaoForn))},
                    {"NUMORDEMITEM", Texto(Valor(C("NITEM")))},
                    {"CFOP", Texto(cfop)},
                    {"CFOP_ORIGEM", Texto(cfopItem)},
                    {"CST", Texto(Valor(C("CST")))},
                    {"CREDICMS_PERC", Numero(Valor(C("PICMS")))},
                    {"CREDICMS_VLR", credito},
                    {"CREDICMS_BC", Numero(Valor(C("VBC")))},
                    {"CREDICMS_TIPO", Texto(Valor(C("MODBC")))},
                    {"CREDICMS_CST", Texto(Valor(C("CST")))},
                    {"ICMSST_REM_BC", Numero(Valor(C("VBCST")))},
                    {"ICMSST_REM_MVA", Numero(Valor(C("PMVAST")))},
                    {"ICMSST_REM_ALIQ", Numero(Valor(C("PICMSST")))},
                    {"ICMSST_REM_VLR", Numero(Valor(C("VICMSST")))},
                    {"NCM", Texto(ncm)},
                    {"IDDET", Numero(Valor(C("IDDET")))},
                    {"MODBC", Texto(Valor(C("MODBC")))},
                    {"ORIG", Texto(Valor(C("ORIG")))},
                    {"PICMS", Numero(Valor(C("PICMS")))},
                    {"VBC", Numero(Valor(C("VBC")))},
                    {"VICMS", Numero(Valor(C("VICMS")))},
                    {"MODBCST", Texto(Valor(C("MODBCST")))},
                    {"PICMSST", Numero(Valor(C("PICMSST")))},
                    {"PMVAST", Numero(Valor(C("PMVAST")))},
                    {"PREDBCST", Numero(Valor(C("PREDBCST")))},
                    {"VBCST", Numero(Valor(C("VBCST")))},
                    {"VICMSST", Numero(Valor(C("VICMSST")))},
                    {"PREDBC", Numero(Valor(C("PREDBC")))},
                    {"MOTDESICMS", Texto(Valor(C("MOTDESICMS")))},
                    {"VBCSTRET", Numero(Valor(C("VBCSTRET")))},
                    {"VICMSSTRET", Numero(Valor(C("VICMSSTRET")))},
                    {"PBCOP", Numero(Valor(C("PBCOP")))},
                    {"UFST", Texto(Valor(C("UFST")))},
                    {"VBCSTDEST", Numero(Valor(C("VBCSTDEST")))},
                    {"VICMSSTDEST", Numero(Valor(C("VICMSSTDEST")))},
                    {"CSOSN", Texto(Valor(C("CSOSN")))},
                    {"PCREDSN", Numero(Valor(C("PCREDSN")))},
                    {"VCREDICMSSN", Numero(Valor(C("VCREDICMSSN")))},
                    {"COD_MVA", Nulo()},
                    {"DEPTO", Inteiro(0)},
                    {"CONTROLE", Nulo()},
                    // What the completion after the run gives an item that
                    // has none, written with the item instead of by a second
                    // version of it: the admitted credit is the note's
                    // credit, the base date of anticipation the emission.
                    {"VLRCRED_ADMITIDO", credito},
                    {"DATABASE_ANTEC", Data(Valor(C("DATAEMI")))},
                    {"DATAENT_CONFIRM", confirmada}});
            ++nota.itens;
        }
    }, false);
    // Written whole: the run may rely on what the note wrote and found.
    if (registrou) registrados_.insert(chaveParte, true);
    if (rotaLida) rotas_.insert(chaveParte, *rotaLida);
    if (!n.ID.trimmed().isEmpty()) chavesNaAuditoria_.insert(n.ID.trimmed());
    for (auto it = novosVinculos.cbegin(); it != novosVinculos.cend(); ++it) vinculos_.insert(it.key(), it.value());
    for (auto it = novasTrib.cbegin(); it != novasTrib.cend(); ++it) tribNovos_.insert(it.key(), it.value());
    for (auto it = tribLidas.cbegin(); it != tribLidas.cend(); ++it) tribAchados_.insert(it.key(), it.value());
    r.notas += nota.notas;
    r.itens += nota.itens;
    r.emitentes += nota.emitentes;
    r.produtos += nota.produtos;
    r.vinculos += nota.vinculos;
    r.itensSemTrib += nota.itensSemTrib;
    r.itensSemCfop += nota.itensSemCfop;
}

void TransfereXmlNotaEnt::PosEtapas(Tdmarquivos& dm, const std::function<void(const QString&)>& etapa) {
    auto mostra = [&etapa](const QString& t) {
        if (etapa) etapa(t);
    };
    mostra(QStringLiteral("etapa 1 concluída. Agora montar distâncias."));
    dm.MontaDistancias();
    mostra(QStringLiteral("etapa 2 concluída. Agora passar códigos de distâncias para as notas de entradas."));
    dm.AtribuiCodDistNotasEnt();
    mostra(QStringLiteral(
        "etapa 3 concluída. Agora passar DATA DE ENTRADA CONFIRMADA com base na data de entrada estimada."));
    dm.AtribuiDataEntConfirm();
    mostra(QStringLiteral("etapa 4 concluída. Agora passar códigos de tributação dos produtos."));
    // The distances, the notes' distance codes and the items' product-taxation
    // codes are in place: each dependency is marked when its data are whole,
    // whatever the writes of the transfer did to its mark.
    for (int n = 1; n <= 3; ++n) dm.ConfirmaDependencia(n, dm.tr());
    if (dm.tr() && dm.tr()->InTransaction()) dm.tr()->CommitRetaining();
    // The notes' routes and entry dates moved their days in the cash totals.
    if (dm.db()) CompactaTotaisCaixa(*dm.db());
}

void TransfereXmlNotaEnt::CompletaItens(Tdmarquivos& dm) {
    dm.PassaDataEntConfirmItens();
    dm.AtribuiCredAdmitidoItens();
    dm.AtribuiDataBaseAntec();
}
