#include "imports/nfe/TXmlBaseTxt2.h"

#include "app/Rotinasgerais.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"

#include <QTextStream>

#include <cstring>
#include <exception>

using namespace Rotinasgerais;

const DefRegistroXml& DefinicaoRegistroXml(const char* classe) {
    for (const DefRegistroXml& d : DefinicoesRegistrosXml())
        if (std::strcmp(d.classe, classe) == 0) return d;
    throw std::out_of_range(std::string("registro XML sem definição: ") + classe);
}

ErroGravacaoXml::ErroGravacaoXml(const QString& tabela, const QStringList& linhas, const QString& mensagem)
    : std::runtime_error((tabela + QStringLiteral(" --> ") + mensagem).toStdString()),
      Tabela(tabela),
      Linhas(linhas),
      Mensagem(mensagem) {}

TXmlBaseTxt2::TXmlBaseTxt2(const DefRegistroXml* definicao) : definicao_(definicao) {
    Limpa();
    DefineCampos();
}

TXmlBaseTxt2::~TXmlBaseTxt2() = default;

void TXmlBaseTxt2::DeclaraCampo(const QString& nome, int tipo) {
    const QString chave = nome.toUpper();
    if (!indices_.contains(chave)) indices_.insert(chave, int(Campos.size()));
    Campos << nome;
    TiposCampos.push_back(tipo);
    Valores << QString();
}

void TXmlBaseTxt2::DefineCampos() {
    Campos.clear();
    TiposCampos.clear();
    Valores.clear();
    indices_.clear();
    if (!definicao_) return;
    for (const DefCampoXml& c : definicao_->campos) DeclaraCampo(QLatin1String(c.nome), c.tipo);
    if (definicao_->nomeia == DefRegistroXml::Nomeia::Classe && definicao_->tabela)
        NomeTabela = QLatin1String(definicao_->tabela);
}

void TXmlBaseTxt2::Limpa() {
    for (QString& v : Valores) v.clear();
    NaoPrevistos.clear();
}

int TXmlBaseTxt2::Indice(const QString& nome) const { return indices_.value(nome.toUpper(), -1); }

QString TXmlBaseTxt2::Cp1252(const QString& valor) {
    if (text::Cp1252::canEncode(valor)) return valor;
    int trocados = 0;
    const QString r = text::Cp1252::decode(text::Cp1252::encode(valor, &trocados));
    CaracteresTrocados += trocados;
    return r;
}

void TXmlBaseTxt2::AnotaNaoPrevisto(const QString& a, const QString& b) {
    NaoPrevistos << QStringLiteral("cpo: ") + a + QStringLiteral(" - vlr: ") + b;
}

void TXmlBaseTxt2::AdicionaDado(const QString& nome, const QString& valor) {
    const int i = Indice(nome);
    if (i < 0) {
        AnotaNaoPrevisto(nome, valor);
        return;
    }
    switch (TiposCampos[size_t(i)]) {
        case TipoDecimalXml: {
            QString v = valor;
            if (!v.contains(QLatin1Char('.'))) v += QStringLiteral(".00");
            v.replace(QLatin1Char('.'), QLatin1Char(','));
            Valores[i] = Cp1252(v);
            break;
        }
        case TipoDataXml:
            Valores[i] = Cp1252(valor.mid(8, 2) + QLatin1Char('/') + valor.mid(5, 2) + QLatin1Char('/') + valor.left(4));
            break;
        default: Valores[i] = Cp1252(RetiraAspas(valor)); break;
    }
}

void TXmlBaseTxt2::AtribuiDado(const QString& nome, const QString& valor) {
    const int i = Indice(nome);
    if (i < 0) {
        AnotaNaoPrevisto(nome, valor);
        return;
    }
    Valores[i] = Cp1252(RetiraAspas(valor));
}

QString TXmlBaseTxt2::PegaValor(const QString& nome) const {
    const int i = Indice(nome);
    return i < 0 ? QString() : Valores[i];
}

namespace {

// The 'mm/dd/yyyy' text of a held dd/mm/yyyy date; empty for a value that
// the literal writes as NULL; ok false for one that is no date.
QString DataGravada(const QString& valor, bool& ok) {
    ok = true;
    QString literal;
    try {
        literal = TrataDataFirebird(valor);
    } catch (const std::exception&) {
        ok = false;
        return {};
    }
    if (literal == QLatin1String("NULL") || Trim(literal) == QLatin1String("NULL")) return {};
    if (literal.size() < 3) {
        ok = false;
        return {};
    }
    return literal.mid(1, literal.size() - 2);
}

// The exact number a numeric literal stands for; false when it has more
// digits than a 64-bit integer holds.
bool NumeroDoLiteral(const QString& literal, fb::Decimal& d) {
    const bool negativo = literal.startsWith(QLatin1Char('-'));
    const QString corpo = negativo ? literal.mid(1) : literal;
    const qsizetype ponto = corpo.indexOf(QLatin1Char('.'));
    const QString digitos = ponto < 0 ? corpo : corpo.left(ponto) + corpo.mid(ponto + 1);
    if (digitos.size() > 18) return false;
    bool ok = true;
    const qint64 n = digitos.isEmpty() ? 0 : digitos.toLongLong(&ok);
    if (!ok) return false;
    d.value = negativo ? -n : n;
    d.scale = ponto < 0 ? 0 : -int(corpo.size() - ponto - 1);
    return true;
}

}  // namespace

QString LiteralCampoXml(int tipo, const QString& valor) {
    switch (tipo) {
        case TipoDataXml: return TrataDataFirebird(valor);
        case TipoDecimalXml:
        case TipoInteiroXml: return TrataNumeroFirebird(valor);
        default: return TrataStringFirebird(TrocaApostrofos(valor));
    }
}

void TXmlBaseTxt2::MontaInsert(const QString& idNota) {
    LinhasSql.clear();
    LinhasSql << QStringLiteral("INSERT INTO ") + NomeTabela + QStringLiteral(" ( ");
    AdicionaDado(QStringLiteral("Id"), idNota);
    const qsizetype n = Campos.size();
    for (qsizetype i = 0; i < n; ++i) LinhasSql << Campos[i] + (i + 1 < n ? QStringLiteral(",") : QString());
    LinhasSql << QStringLiteral(" ) values ( ");
    for (qsizetype i = 0; i < n; ++i) {
        QString literal;
        try {
            literal = LiteralCampoXml(TiposCampos[size_t(i)], Valores[i]);
        } catch (const std::exception&) {
            // A date that cannot be read is stored as NULL (see
            // ValoresGravados); any other failure is the row's.
            if (TiposCampos[size_t(i)] != TipoDataXml) throw;
            literal = QStringLiteral("NULL");
        }
        LinhasSql << literal + (i + 1 < n ? QStringLiteral(",") : QString());
    }
    LinhasSql << QStringLiteral(" ); ");
}

std::vector<fb::Value> TXmlBaseTxt2::ValoresGravados(QStringList& avisos) const {
    std::vector<fb::Value> r;
    r.reserve(size_t(Campos.size()));
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        const QString& v = Valores[i];
        switch (TiposCampos[size_t(i)]) {
            case TipoDataXml: {
                bool ok = true;
                const QString d = DataGravada(v, ok);
                if (!ok)
                    avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": data ilegível '") + v +
                                  QStringLiteral("' gravada como NULL");
                r.push_back(d.isEmpty() ? fb::Value() : fb::Value(d));
                break;
            }
            case TipoDecimalXml:
            case TipoInteiroXml: {
                const QString literal = TrataNumeroFirebird(v);
                fb::Decimal d;
                if (literal == QLatin1String("NULL"))
                    r.push_back(fb::Value());
                else if (NumeroDoLiteral(literal, d))
                    r.push_back(fb::Value(d));
                else
                    throw std::runtime_error(
                        (NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número grande demais: ") + v)
                            .toStdString());
                break;
            }
            default: {
                const QString t = TrocaApostrofos(v);
                r.push_back(Trim(t).isEmpty() ? fb::Value() : fb::Value(t));
                break;
            }
        }
    }
    return r;
}

bool TXmlBaseTxt2::GravaDadosSql(SinkLinhasXml& sink) {
    try {
        MontaInsert(sink.IdNotaAtual());
        QStringList avisos;
        const std::vector<fb::Value> valores = ValoresGravados(avisos);
        sink.GravaLinha(NomeTabela, Campos, TiposCampos, valores, avisos);
        sink.Avisa(avisos);
    } catch (const ErroGravacaoXml&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroGravacaoXml(NomeTabela, LinhasSql, MensagemDaFalhaXml(e));
    }
    return true;
}

bool TXmlBaseTxt2::GravaDados() {
    try {
        MontaInsert();
        if (!ArquivoTexto)
            throw std::runtime_error("erro em TXmlTxtNota::GravaDados( : arquivo FILE* não foi aberto\n");
        *ArquivoTexto << "\n\n" << LinhasSql.join(QStringLiteral("\r\n")) << "\n\n";
    } catch (const std::exception& e) {
        ui::dialogs().Message(QStringLiteral("erro TXmlBaseTxt2::GravaDadosSql:\ncomando sql: \nerro: ") +
                              MensagemDaFalhaXml(e) + QLatin1Char('\n'));
        return false;
    }
    return true;
}
