#include "imports/nfe/TXmlBaseTxt2.h"

#include "common/Rotinasgerais.h"
#include "imports/nfe/ContextoImportacaoXml.h"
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
    vistos_.clear();
    Campos << nome;
    TiposCampos.push_back(tipo);
    Valores << QString();
}

void TXmlBaseTxt2::DefineCampos() {
    Campos.clear();
    TiposCampos.clear();
    Valores.clear();
    indices_.clear();
    vistos_.clear();
    if (!definicao_) return;
    for (const DefCampoXml& c : definicao_->campos) DeclaraCampo(QLatin1String(c.nome), c.tipo);
    if (definicao_->nomeia == DefRegistroXml::Nomeia::Classe && definicao_->tabela)
        NomeTabela = QLatin1String(definicao_->tabela);
}

void TXmlBaseTxt2::Limpa() {
    for (QString& v : Valores) v.clear();
    NaoPrevistos.clear();
}

int TXmlBaseTxt2::Indice(const QString& nome) const {
    // The names a record is asked for are few (its tags and keys): each
    // spelling is upper-cased once.
    const auto it = vistos_.constFind(nome);
    if (it != vistos_.cend()) return it.value();
    const int i = indices_.value(nome.toUpper(), -1);
    if (vistos_.size() < 1024) vistos_.insert(nome, i);
    return i;
}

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
            Valores[i] = Cp1252(ConverteDataXml(valor));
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

// The number a numeric literal stands for, exact when its digits fit a
// 64-bit integer (18 of them); a longer fraction is rounded (half away from
// zero) to the decimals that fit, and arredondado says so. False when the
// whole part alone is longer than that, or the literal is no number.
bool NumeroDoLiteral(const QString& literal, fb::Decimal& d, bool& arredondado) {
    arredondado = false;
    const bool negativo = literal.startsWith(QLatin1Char('-'));
    const QString corpo = negativo ? literal.mid(1) : literal;
    const qsizetype ponto = corpo.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? corpo : corpo.left(ponto);
    QString fracao = ponto < 0 ? QString() : corpo.mid(ponto + 1);
    while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0'))) inteiro.remove(0, 1);
    constexpr qsizetype kAlgarismos = 18;
    if (inteiro.size() > kAlgarismos) return false;
    bool sobe = false;
    if (inteiro.size() + fracao.size() > kAlgarismos) {
        const qsizetype manter = kAlgarismos - inteiro.size();
        sobe = fracao[manter] >= QLatin1Char('5');
        fracao.truncate(manter);
        arredondado = true;
    }
    const QString digitos = inteiro + fracao;
    bool ok = true;
    qint64 n = digitos.isEmpty() ? 0 : digitos.toLongLong(&ok);
    if (!ok) return false;
    if (sobe) ++n;  // below 10^18: no overflow
    d.value = negativo ? -n : n;
    d.scale = -int(fracao.size());
    return true;
}

// The number a value of a numeric column stands for, as NumeroDoLiteral
// gives it for the value's literal (TrataNumeroFirebird): its digits, its
// decimal comma, a minus sign in front of the first digit; no digit at all
// is 0. Built without the literal's text.
bool NumeroDoValor(const QString& valor, fb::Decimal& d, bool& arredondado) {
    arredondado = false;
    std::string inteiro, fracao;
    bool negativo = false, temDigito = false, temVirgula = false;
    for (QChar c : valor) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            (temVirgula ? fracao : inteiro) += char(u);
            temDigito = true;
        } else if (u == ',') {
            // Two decimal commas: the literal routine's own refusal.
            if (temVirgula) TrataNumeroFirebird(valor);
            temVirgula = true;
        } else if (u == '-' && !temDigito && !temVirgula) {
            negativo = true;
        }
    }
    if (!temDigito) {
        d = fb::Decimal{0, 0};
        return true;
    }
    size_t zeros = 0;
    while (inteiro.size() - zeros > 1 && inteiro[zeros] == '0') ++zeros;
    inteiro.erase(0, zeros);
    constexpr size_t kAlgarismos = 18;
    if (inteiro.size() > kAlgarismos) return false;
    bool sobe = false;
    if (inteiro.size() + fracao.size() > kAlgarismos) {
        const size_t manter = kAlgarismos - inteiro.size();
        sobe = fracao[manter] >= '5';
        fracao.resize(manter);
        arredondado = true;
    }
    qint64 n = 0;
    for (char c : inteiro) n = n * 10 + (c - '0');
    for (char c : fracao) n = n * 10 + (c - '0');
    if (sobe) ++n;  // below 10^18: no overflow
    d.value = negativo ? -n : n;
    d.scale = -int(fracao.size());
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

QString TXmlBaseTxt2::LiteralDaColuna(qsizetype i, bool& dataIlegivel) const {
    dataIlegivel = false;
    try {
        return LiteralCampoXml(TiposCampos[size_t(i)], Valores[i]);
    } catch (const std::exception&) {
        // A date that cannot be read is stored as NULL and named in the
        // file's log; any other failure is the row's.
        if (TiposCampos[size_t(i)] != TipoDataXml) throw;
        dataIlegivel = true;
        return QStringLiteral("NULL");
    }
}

void TXmlBaseTxt2::MontaInsert(const QString& idNota) {
    AdicionaDado(QStringLiteral("Id"), idNota);
    MontaLinhasSql();
}

void TXmlBaseTxt2::MontaLinhasSql() {
    LinhasSql.clear();
    literais_.clear();
    datasIlegiveis_.clear();
    LinhasSql << QStringLiteral("INSERT INTO ") + NomeTabela + QStringLiteral(" ( ");
    const qsizetype n = Campos.size();
    for (qsizetype i = 0; i < n; ++i) LinhasSql << (i + 1 < n ? Campos[i] + QLatin1Char(',') : Campos[i]);
    LinhasSql << QStringLiteral(" ) values ( ");
    for (qsizetype i = 0; i < n; ++i) {
        bool ilegivel = false;
        literais_ << LiteralDaColuna(i, ilegivel);
        if (ilegivel) datasIlegiveis_ << i;
        LinhasSql << (i + 1 < n ? literais_.last() + QLatin1Char(',') : literais_.last());
    }
    LinhasSql << QStringLiteral(" ); ");
}

std::vector<fb::Value> TXmlBaseTxt2::ValoresDosLiterais(const QStringList& literais, const QList<qsizetype>& ilegiveis,
                                                        QStringList& avisos) const {
    // What the row stores is what its literal stands for: the text between
    // the apostrophes (apostrophes never remain inside: text values lose
    // them, dates have none) or the exact number.
    std::vector<fb::Value> r;
    r.reserve(size_t(literais.size()));
    for (qsizetype i = 0; i < literais.size(); ++i) {
        const QString& l = literais[i];
        if (Trim(l) == QLatin1String("NULL")) {
            r.push_back(fb::Value());
        } else if (l.startsWith(QLatin1Char('\''))) {
            r.push_back(fb::Value(l.mid(1, l.size() - 2)));
        } else {
            fb::Decimal d;
            bool arredondado = false;
            if (!NumeroDoLiteral(l, d, arredondado))
                throw std::runtime_error(
                    (NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número grande demais: ") + Valores[i])
                        .toStdString());
            if (arredondado)
                avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número ") + Valores[i] +
                              QStringLiteral(" arredondado em ") + QString::number(-d.scale) + QStringLiteral(" decimais");
            r.push_back(fb::Value(d));
        }
    }
    for (qsizetype i : ilegiveis)
        avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": data ilegível '") + Valores[i] +
                      QStringLiteral("' gravada como NULL");
    return r;
}

std::vector<fb::Value> TXmlBaseTxt2::ValoresGravados(QStringList& avisos) const {
    // Each value straight from the one held, as its literal would give it
    // (ValoresDosLiterais), without building the literal's text; only the
    // rare dates go through their literal.
    std::vector<fb::Value> r;
    r.reserve(size_t(Campos.size()));
    QList<qsizetype> ilegiveis;
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        const QString& v = Valores[i];
        const int tipo = TiposCampos[size_t(i)];
        if (Trim(v).isEmpty() && tipo != TipoDataXml) {
            r.push_back(fb::Value());
            continue;
        }
        switch (tipo) {
            case TipoDecimalXml:
            case TipoInteiroXml: {
                fb::Decimal d;
                bool arredondado = false;
                if (!NumeroDoValor(v, d, arredondado))
                    throw std::runtime_error(
                        (NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número grande demais: ") + v)
                            .toStdString());
                if (arredondado)
                    avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": número ") + v +
                                  QStringLiteral(" arredondado em ") + QString::number(-d.scale) +
                                  QStringLiteral(" decimais");
                r.push_back(fb::Value(d));
                break;
            }
            case TipoDataXml: {
                bool ilegivel = false;
                const QString l = LiteralDaColuna(i, ilegivel);
                if (ilegivel) ilegiveis << i;
                r.push_back(Trim(l) == QLatin1String("NULL") ? fb::Value() : fb::Value(l.mid(1, l.size() - 2)));
                break;
            }
            default:
                // The literal's apostrophes become blanks.
                r.push_back(fb::Value(v.contains(QLatin1Char('\'')) ? TrocaApostrofos(v) : v));
                break;
        }
    }
    for (qsizetype i : ilegiveis)
        avisos << NomeTabela + QLatin1Char('.') + Campos[i] + QStringLiteral(": data ilegível '") + Valores[i] +
                      QStringLiteral("' gravada como NULL");
    return r;
}

bool TXmlBaseTxt2::GravaDadosSql(SinkLinhasXml& sink) {
    try {
        AdicionaDado(QStringLiteral("Id"), sink.IdNotaAtual());
        QStringList avisos;
        const std::vector<fb::Value> valores = ValoresGravados(avisos);
        sink.GravaLinha(NomeTabela, Campos, TiposCampos, valores, avisos);
        sink.Avisa(avisos);
    } catch (const ErroGravacaoXml&) {
        throw;
    } catch (const std::exception& e) {
        // The statement's text, only for the report of a row refused.
        const QString mensagem = MensagemDaFalhaXml(e);
        try {
            MontaLinhasSql();
        } catch (const std::exception&) {
        }
        throw ErroGravacaoXml(NomeTabela, LinhasSql, mensagem);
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
